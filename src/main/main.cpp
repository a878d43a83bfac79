// The windows' side of the program: the application, the main window, the saved colours window.
#include "colorsave/ColorSaveUnit.h"
#include "main/MainUnit.h"
#include "main/WindowMain.h"
#include "picker/RemotePick.h"
#include "picker/ScreenPicker.h"
#include "platform/DisplayCheck.h"
#include "platform/FirstPaint.h"
#include "platform/FittedSizes.h"
#include "platform/GlobalShortcutPortal.h"
#include "platform/InstanceRequests.h"
#include "platform/Pictures.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "state/SharedState.h"

#include <QAction>
#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Where the desktop portal offers global shortcuts, "画面から色を拾う" gets a key that works from
// any program and runs the menu item. The portal is asked only once the window is on the screen,
// and its answers come in the event loop; a desktop without it costs one line in the log.
std::unique_ptr<tintor::GlobalShortcutPortal> StartGlobalShortcut(tintor::TMainForm& mainForm) {
    tintor::GlobalShortcutOptions options;
    options.description = QStringLiteral("画面から色を拾う");
    options.preferredTrigger = QStringLiteral("CTRL+SHIFT+E");
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        options.parentWindow = QStringLiteral("x11:%1").arg(mainForm.winId(), 0, 16);
    auto shortcut = std::make_unique<tintor::GlobalShortcutPortal>(options, [&mainForm] {
        if (auto* item = mainForm.findChild<QAction*>(QStringLiteral("mnuPickScreenColor")))
            item->trigger();
    });
    shortcut->Start();
    return shortcut;
}

} // namespace

int tintor::RunWindows(int argc, char** argv, void (*fontsLoaded)()) {
    tintor::PreferX11OnWayland();
    // Without a display Qt would abort with its own text: say in one line what is missing.
    tintor::DisplayFailureGuard displayGuard(argc, argv);
    QApplication app(argc, argv);
    displayGuard.Release();
    QApplication::setApplicationName(QStringLiteral("tintor"));
    QApplication::setWindowIcon(tintor::ProgramIcon());
    // The main window ends the program itself, also while the saved colours window is open.
    app.setQuitOnLastWindowClosed(false);

    tintor::QtPlatform platform;

    // One copy per settings file: a second start brings the first to the front and ends.
    tintor::SingleInstance instance(QString::fromStdString(platform.SettingsPath()));
    switch (instance.Acquire()) {
    case tintor::SingleInstance::Outcome::Alone:
        break;
    case tintor::SingleInstance::Outcome::GaveWay:
        return 0;
    case tintor::SingleInstance::Outcome::Unreachable:
    case tintor::SingleInstance::Outcome::NoPlace:
        std::fprintf(stderr, "tintor: %s\n", instance.Problem().toUtf8().constData());
        return 1;
    }

    // The font configuration, loaded beside the steps above, is needed from here on.
    if (fontsLoaded) fontsLoaded();
    // Font sizes fitted at an earlier start are taken again instead of measured.
    tintor::SetFittedSizesFile(tintor::FittedSizesPathFor(platform.SettingsPath()));
    tintor::SharedState state(platform);
    tintor::TMainForm mainForm(state);
    mainForm.Guard([&] { mainForm.FormCreate(); });
    mainForm.show();

    // The saved colours' start-up steps (the slots read, a bad one reported) run once the main
    // window's first paint is on the screen, so the main window appears without waiting for
    // them; their window is built when it is first opened.
    std::unique_ptr<tintor::TColorSaveForm> colorSaveForm;
    tintor::AfterFirstPaint(
        &mainForm, [&] { mainForm.Guard([&] { tintor::StartSavedColours(state, mainForm); }); });
    mainForm.SetColorSaveFormMaker([&] {
        colorSaveForm = std::make_unique<tintor::TColorSaveForm>(state, mainForm);
        mainForm.Guard([&] { colorSaveForm->FormCreate(); });
        return colorSaveForm.get();
    });

    std::unique_ptr<tintor::GlobalShortcutPortal> globalShortcut;
    tintor::AfterFirstPaint(&mainForm, [&] { globalShortcut = StartGlobalShortcut(mainForm); });

    // Another start asks over the single-copy socket: to come to the front, or (tintor --pick)
    // to pick, which this window does as its menu item would and answers with the outcome.
    tintor::InstanceRequests requests;
    requests.OnOther([&] {
        mainForm.showNormal();
        mainForm.raise();
        mainForm.activateWindow();
    });
    requests.On(tintor::PickRequest, [&](const tintor::InstanceRequests::Reply& reply) {
        tintor::PickOutcome outcome;
        mainForm.Guard([&] { outcome = mainForm.PickScreenColor(); });
        reply(tintor::PickAnswer(outcome));
    });
    instance.OnConnection([&](int fd) { requests.Take(fd); });

    // Asked to end by a signal: close as the close button does, so the settings are stored.
    tintor::OnQuitSignals([&] { mainForm.close(); });

    // Log-off or shutdown: store the settings as a close would.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&](QSessionManager&) { mainForm.FormCloseQuery(); });

    const int result = app.exec();
    globalShortcut.reset();
    mainForm.SetColorSaveForm(nullptr);
    return result;
}
