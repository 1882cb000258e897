/*
 * Builds a modal dialog with three sliders for a voice and lets the user hear the values before
 * choosing. OpenVoiceDialog passes in a tryout that sets the voice and speaks on the live engine,
 * so each test changes the engine while the dialog is still open. That is why the old voice is
 * read first and put back unless the dialog is accepted. The row order rate, pitch, volume is also
 * the index order of m_sliders, which Values and the header's accessors rely on.
 */
#include "VoiceDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace fb {

VoiceDialog::VoiceDialog(QWidget *owner, const QString &title, const VoiceSettings &voice,
                         Tryout tryout)
    : QDialog(owner)
    , m_tryout(std::move(tryout))
{
    setWindowTitle(title);
    struct Row
    {
        QString name;
        int minimum;
        int maximum;
        int value;
    };
    const std::array<Row, 3> rows = {{
        {QStringLiteral("速さ"), 80, 450, voice.rate},
        {QStringLiteral("高さ"), 0, 100, voice.pitch},
        {QStringLiteral("音量"), 0, 200, voice.volume},
    }};
    auto *grid = new QGridLayout;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(rows[i].minimum, rows[i].maximum);
        slider->setValue(rows[i].value);
        slider->setMinimumWidth(220);
        // Read back from the slider, not from the row, because setValue clamps: a rate of 500
        // shows as 450.
        auto *value = new QLabel(QString::number(slider->value()), this);
        // Room for four digits, so the column does not shift when a value goes from 99 to 100.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
        grid->addWidget(new QLabel(rows[i].name, this), row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(value, row, 2);
        m_sliders[i] = slider;
        m_values[i] = value;
    }
    m_test = new QPushButton(QStringLiteral("テスト"), this);
    connect(m_test, &QPushButton::clicked, this, [this] {
        if (m_tryout)
            m_tryout(Values());
    });
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    auto *row = new QHBoxLayout;
    row->addWidget(m_test);
    row->addStretch();
    row->addWidget(buttons);
    layout->addLayout(row);
    // Comes last, since the size hint counts the rows and buttons only once they are in the
    // layout.
    setFixedSize(sizeHint());
}

VoiceSettings VoiceDialog::Values() const
{
    VoiceSettings voice;
    voice.rate = m_sliders[0]->value();
    voice.pitch = m_sliders[1]->value();
    voice.volume = m_sliders[2]->value();
    return voice;
}

void OpenVoiceDialog(QWidget *owner, Speech &engine, const std::string &title)
{
    const VoiceSettings before = engine.Voice();
    VoiceDialog dialog(owner, QString::fromStdString(title), before,
                       [&engine](const VoiceSettings &voice) {
                           engine.SetVoice(voice);
                           engine.Speak("次は、駅前です。お降りの方はお知らせください。");
                       });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A sample may still be speaking when the dialog closes.
    engine.Stop();
    engine.SetVoice(accepted ? dialog.Values() : before);
}

} // namespace fb
