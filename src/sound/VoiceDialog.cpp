/*
 * Shows the voice settings as widgets, reads them back, and applies them to a speech engine. The
 * constructor fills the widgets from a VoiceSettings, and Values builds a new one from them, for
 * both the try-out and the final result. The dialog itself does not touch the engine:
 * OpenVoiceDialog passes in a callback that does, and afterwards sets the chosen voice or the
 * former one. The shipped voice is held as an empty path throughout the widgets.
 */
#include "VoiceDialog.h"

#include "platform/FileDialogs.h"
#include "sound/EspeakVoice.h"
#include "sound/OpenJTalkVoice.h"
#include "sound/VoiceFiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace fb {

namespace {

// These are stored as item data and compared with VoiceSettings::engine, so they must match the
// names used in the settings; the visible labels are independent of them.
const char *const OpenJTalkEngine = "openjtalk";
const char *const EspeakEngine = "espeak";

QString speedText(int percent)
{
    // Turns the slider's whole percent into a factor: 125 shows as 1.25.
    return QString::number(percent / 100.0, 'f', 2);
}

QString pitchText(int halfTones)
{
    return halfTones > 0 ? QStringLiteral("+%1").arg(halfTones) : QString::number(halfTones);
}

} // namespace

VoiceDialog::VoiceDialog(QWidget *owner, const QString &title, const VoiceSettings &voice,
                         const VoiceChoices &choices, Tryout tryout, FileDialogs *picker)
    : QDialog(owner)
    , m_initialEngine(voice.engine)
    , m_shippedVoice(choices.shippedVoice)
    , m_picker(picker)
    , m_tryout(std::move(tryout))
{
    setWindowTitle(title);
    // Both build functions add to the grid, so it must exist before them; it joins the dialog when
    // the outer layout takes it in.
    m_grid = new QGridLayout;
    buildChoices(voice, choices);
    buildSliders(voice);
    m_test = new QPushButton(QStringLiteral("試聴"), this);
    connect(m_test, &QPushButton::clicked, this, [this] {
        // The callback may be empty. The values are read at the click, so the sample follows the
        // sliders as they stand.
        if (m_tryout)
            m_tryout(Values());
    });
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    auto *row = new QHBoxLayout;
    row->addWidget(m_test);
    row->addStretch();
    row->addWidget(buttons);
    layout->addLayout(row);
    // The size hint is complete once all rows are in the layout, so this comes last.
    setFixedSize(sizeHint());
}

void VoiceDialog::buildChoices(const VoiceSettings &voice, const VoiceChoices &choices)
{
    m_engine = new QComboBox(this);
    // With no engine installed both are offered, which keeps the box from being empty.
    const bool none = !choices.openJTalk && !choices.espeak;
    if (choices.openJTalk || none)
        m_engine->addItem(QStringLiteral("Open JTalk"), QString::fromUtf8(OpenJTalkEngine));
    if (choices.espeak || none)
        m_engine->addItem(QStringLiteral("espeak-ng"), QString::fromUtf8(EspeakEngine));
    // An engine that is empty or not on offer is not found, and the first entry is chosen instead.
    const int chosen = m_engine->findData(QString::fromStdString(voice.engine));
    m_engine->setCurrentIndex(chosen >= 0 ? chosen : 0);

    m_voiceFile = new QComboBox(this);
    // Together with the size policy this ties the width to 24 characters, so that a long voice
    // name does not widen the dialog.
    m_voiceFile->setMinimumContentsLength(24);
    m_voiceFile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const std::string &path : choices.voiceFiles)
        addVoiceFile(path, choices.shippedVoice);
    // A voice set earlier may lie outside the folders searched; adding it keeps the present choice
    // selectable.
    if (!voice.voiceFile.empty())
        addVoiceFile(voice.voiceFile, choices.shippedVoice);
    const QString wanted = voice.voiceFile == choices.shippedVoice
        ? QString()
        : QString::fromStdString(voice.voiceFile);
    // findData gives -1 for a voice that is not listed, which becomes the first entry.
    m_voiceFile->setCurrentIndex(std::max(0, m_voiceFile->findData(wanted)));
    m_pick = new QPushButton(QStringLiteral("参照..."), this);
    connect(m_pick, &QPushButton::clicked, this, [this] { pickVoiceFile(); });
    connect(m_engine, &QComboBox::currentIndexChanged, this, [this] { engineChanged(); });
    // The signal reports later changes, so the initial state is set by hand. This has to follow
    // the creation of the voice box and the pick button, which engineChanged uses.
    engineChanged();

    m_grid->addWidget(new QLabel(QStringLiteral("エンジン"), this), 0, 0);
    m_grid->addWidget(m_engine, 0, 1, 1, 2);
    m_grid->addWidget(new QLabel(QStringLiteral("声"), this), 1, 0);
    auto *voiceRow = new QHBoxLayout;
    voiceRow->addWidget(m_voiceFile, 1);
    voiceRow->addWidget(m_pick);
    m_grid->addLayout(voiceRow, 1, 1, 1, 2);
}

void VoiceDialog::buildSliders(const VoiceSettings &voice)
{
    struct Row
    {
        QString name;
        int minimum;
        int maximum;
        int value;
        // A plain function pointer, so a lambda given here cannot capture anything.
        QString (*text)(int);
    };
    // The order speed, pitch, volume fixes the indices of m_sliders that Values and the slider
    // accessors use. Rounding keeps a product such as 114.99 from dropping to 114; a pitch between
    // half-tones goes to the nearest whole one.
    const std::array<Row, 3> rows = {{
        {QStringLiteral("速さ"), 50, 200, static_cast<int>(std::lround(voice.speed * 100)),
         speedText},
        {QStringLiteral("高さ"), -12, 12, static_cast<int>(std::lround(voice.halfTones)),
         pitchText},
        {QStringLiteral("音量"), 0, 200, voice.volume, [](int v) { return QString::number(v); }},
    }};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows 0 and 1 of the grid hold the engine and the voice.
        const int row = static_cast<int>(i) + 2;
        auto *slider = new QSlider(Qt::Horizontal, this);
        // The range must be set before the value, because the slider clamps to its current range.
        // The label below is made from the slider's value and so shows the clamped number.
        slider->setRange(rows[i].minimum, rows[i].maximum);
        slider->setValue(rows[i].value);
        slider->setMinimumWidth(220);
        auto *value = new QLabel(rows[i].text(slider->value()), this);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Copied out because rows is gone by the time the slider moves.
        const auto text = rows[i].text;
        connect(slider, &QSlider::valueChanged, value,
                [value, text](int v) { value->setText(text(v)); });
        m_grid->addWidget(new QLabel(rows[i].name, this), row, 0);
        m_grid->addWidget(slider, row, 1);
        m_grid->addWidget(value, row, 2);
        m_sliders[i] = slider;
    }
}

void VoiceDialog::addVoiceFile(const std::string &path, const std::string &shipped)
{
    // The shipped voice is the choice "", so that a later version's voice takes its place.
    const bool isShipped = !shipped.empty() && path == shipped;
    const QString data = isShipped ? QString() : QString::fromStdString(path);
    // Entries are told apart by their data, so a path already listed is not added twice.
    if (m_voiceFile->findData(data) >= 0)
        return;
    const QString name = isShipped ? QStringLiteral("Mei（同梱）")
                                   : QFileInfo(QString::fromStdString(path)).completeBaseName();
    m_voiceFile->addItem(name, data);
    m_voiceFile->setItemData(m_voiceFile->count() - 1, QString::fromStdString(path),
                             Qt::ToolTipRole);
}

void VoiceDialog::pickVoiceFile()
{
    if (!m_picker)
        return;
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps the embedded NULs separating the label from the
    // pattern; a plain literal would be cut at the first one.
    const std::string filter = "HTS音声 (*.htsvoice)\0*.htsvoice\0\0"s;
    const std::string path = m_picker->Kel3FileDlg(this, 0, filter, SystemVoiceDir, "声の選択");
    if (path.empty())
        return;
    // Adds the file if it is new; either way the lookup that follows finds its entry, under "" for
    // the shipped voice.
    addVoiceFile(path, m_shippedVoice);
    m_voiceFile->setCurrentIndex(
        m_voiceFile->findData(path == m_shippedVoice ? QString() : QString::fromStdString(path)));
}

void VoiceDialog::engineChanged()
{
    // The voice file applies to Open JTalk alone, and picking one needs a file picker as well.
    const bool openJTalk = m_engine->currentData().toString() == QString::fromUtf8(OpenJTalkEngine);
    m_voiceFile->setEnabled(openJTalk);
    m_pick->setEnabled(openJTalk && m_picker);
}

VoiceSettings VoiceDialog::Values() const
{
    VoiceSettings voice;
    voice.engine = m_engine->currentData().toString().toStdString();
    // Left to the default when it still stands where the default put it.
    if (m_initialEngine.empty() && m_engine->currentIndex() == 0)
        voice.engine.clear();
    voice.voiceFile = m_voiceFile->currentData().toString().toStdString();
    // Undoes the scaling of buildSliders: 125 becomes 1.25 again.
    voice.speed = m_sliders[0]->value() / 100.0;
    voice.halfTones = m_sliders[1]->value();
    voice.volume = m_sliders[2]->value();
    return voice;
}

VoiceChoices InstalledVoiceChoices()
{
    VoiceChoices choices;
    // Receives the reasons from both checks, which are not passed on; the dialog needs just the
    // yes or no.
    std::string error;
    choices.openJTalk = OpenJTalkVoice().Installed(error);
    choices.espeak = EspeakVoice::Installed(error);
    choices.shippedVoice = FindShippedVoice();
    choices.voiceFiles = ListVoiceFiles(VoiceFolders());
    return choices;
}

bool OpenVoiceDialog(QWidget *owner, Speech &engine, const std::string &title,
                     const VoiceChoices &choices, FileDialogs *picker)
{
    // Taken before the dialog opens, since each try-out overwrites the engine's voice.
    const VoiceSettings before = engine.Voice();
    VoiceDialog dialog(
        owner, QString::fromStdString(title), before, choices,
        [&engine](const VoiceSettings &voice) {
            engine.SetVoice(voice);
            engine.Speak("次は、駅前です。お降りの方はお知らせください。");
        },
        picker);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Ends a sample still being spoken before the voice is set. The dialog object lives until the
    // return, so its values can still be read after it has closed.
    engine.Stop();
    engine.SetVoice(accepted ? dialog.Values() : before);
    return accepted;
}

} // namespace fb
