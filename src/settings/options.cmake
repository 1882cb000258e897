target_sources(fb_ui PRIVATE
    ColorButton.cpp
    OptionBinding.cpp
    OptionContext.cpp
    WrapPushButton.cpp
    DataFolderPage.cpp
    PanelPage.cpp
    DigitPage.cpp
    ChimeiPage.cpp
    SoundPage.cpp
    PreviewPage.cpp
    OptionWidgets.cpp
    frmOption.cpp)
