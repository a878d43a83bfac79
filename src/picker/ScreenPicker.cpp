// The picker's run: one full-screen view per screen, the keyboard with the screen that holds
// the pointer, and a local event loop until the user is done picking.
#include "picker/ScreenPicker.h"

#include "picker/PickerPrefs.h"
#include "picker/PickerView.h"

#include <QAction>
#include <QCursor>
#include <QEventLoop>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <optional>
#include <vector>

namespace tintor {

QString PickerCodeText(int format, TColor color) {
    const std::optional<std::string> text = FormatColorText(format, color);
    return QString::fromStdString(text ? *text : ColorToHtmlText(color));
}

QString PickerUnavailableMessage(const QString& reason) {
    QString text = QStringLiteral("この環境では画面から色を拾えません");
    if (!reason.isEmpty()) text += QStringLiteral("\r\n（") + reason + QStringLiteral("）");
    return text;
}

QString PickerKeyHint() {
    return QStringLiteral("クリック・Enter: 拾う　Shift+クリック・Shift+Enter: 拾って続ける　"
                          "ホイール・＋／－: 拡大　Esc: 終わる　メニューキー: 設定");
}

QString CopyOnPickCaption() {
    return QStringLiteral("拾った色をコピー(&C)");
}

namespace {

class PickerSession {
public:
    PickerSession(Platform& platform, std::vector<ScreenShot> shots, const PickerOptions& options,
                  PickerPrefs& prefs)
        : platform_(platform), format_(options.format), prefs_(prefs) {
        const QString hint =
            !options.prefsPath.empty() && !prefs_.hintShown ? PickerKeyHint() : QString();
        const int format = format_;
        for (ScreenShot& shot : shots) {
            auto view = std::make_unique<PickerView>(
                std::move(shot), [format](TColor color) { return PickerCodeText(format, color); });
            view->SetZoom(prefs_.zoom);
            view->SetHint(hint);
            PickerView* v = view.get();
            QObject::connect(v, &PickerView::picked, &loop_,
                             [this](TColor color, bool keepOpen) { Picked(color, keepOpen); });
            QObject::connect(v, &PickerView::cancelled, &loop_, [this] { loop_.quit(); });
            QObject::connect(v, &PickerView::pointerArrived, &loop_,
                             [this](PickerView* arrived) { Activate(arrived); });
            QObject::connect(v, &PickerView::zoomChanged, &loop_, [this](int zoom) {
                prefs_.zoom = zoom;
                for (const auto& other : views_)
                    other->SetZoom(zoom);
            });
            QObject::connect(v, &PickerView::menuRequested, &loop_,
                             [this](QPoint at) { ShowMenu(at); });
            views_.push_back(std::move(view));
        }
        // The picker's own menu, built once: the copy tick.
        menu_.setObjectName(QStringLiteral("PickerMenu"));
        QAction* copy = menu_.addAction(CopyOnPickCaption());
        copy->setObjectName(QStringLiteral("mnuCopyOnPick"));
        copy->setCheckable(true);
        copy->setChecked(prefs_.copyOnPick);
        QObject::connect(copy, &QAction::toggled, &loop_,
                         [this](bool checked) { prefs_.copyOnPick = checked; });
        QObject::connect(&menu_, &QMenu::aboutToHide, &loop_, [this] {
            // The menu took the keyboard while it showed; the picker takes it back.
            QTimer::singleShot(0, &loop_, [this] {
                grabTries_ = 0;
                GrabKeyboard();
            });
        });
    }

    ~PickerSession() {
        if (current_) current_->releaseKeyboard();
    }

    // The colours picked, in order; none after a cancel without a pick.
    std::vector<TColor> Run() {
        for (const auto& view : views_)
            view->show();
        // Start on the screen that holds the pointer, at the pixel under it.
        const QPoint pointer = QCursor::pos();
        PickerView* start = views_.front().get();
        for (const auto& view : views_)
            if (view->geometry().contains(pointer)) start = view.get();
        start->SetPixel(start->PixelAt(start->mapFromGlobal(QPointF(pointer))));
        Activate(start);
        loop_.exec();
        menu_.hide();
        return picks_;
    }

private:
    void Picked(TColor color, bool keepOpen) {
        picks_.push_back(color);
        // Copied at once, so each pick of a run reaches the clipboard (and a clipboard
        // history) in turn.
        if (prefs_.copyOnPick) platform_.SetClipboardText(PickerCodeText(format_, color));
        if (!keepOpen) loop_.quit();
    }

    void ShowMenu(QPoint at) { menu_.popup(at); }

    void Activate(PickerView* view) {
        if (view == current_) return;
        if (current_) {
            current_->SetActive(false);
            current_->releaseKeyboard();
        }
        current_ = view;
        view->SetActive(true);
        view->activateWindow();
        view->setFocus();
        grabTries_ = 0;
        GrabKeyboard();
    }

    // The keys reach the picker wherever the focus was; a window that is not mapped yet cannot
    // take the grab, so it is tried again shortly.
    void GrabKeyboard() {
        if (!current_ || menu_.isVisible()) return;
        QWindow* window = current_->windowHandle();
        if (window && window->setKeyboardGrabEnabled(true)) return;
        if (++grabTries_ < 20) QTimer::singleShot(25, &loop_, [this] { GrabKeyboard(); });
    }

    Platform& platform_;
    int format_;
    PickerPrefs& prefs_;
    QEventLoop loop_;
    QMenu menu_;
    std::vector<std::unique_ptr<PickerView>> views_;
    PickerView* current_ = nullptr;
    std::vector<TColor> picks_;
    int grabTries_ = 0;
};

PickOutcome PickedOutcome(std::vector<TColor> picks) {
    if (picks.empty()) return {PickOutcome::Cancelled, 0, {}, {}};
    const TColor last = picks.back();
    return {PickOutcome::Picked, last, std::move(picks), {}};
}

} // namespace

PickOutcome RunScreenPicker(Platform& platform, const PickerOptions& options) {
    // One picker at a time: a second start while one runs is a cancel.
    static bool running = false;
    if (running) return {PickOutcome::Cancelled, 0, {}, {}};
    running = true;
    struct Done {
        ~Done() { running = false; }
    } done;
    LoweredTopMosts lowered(platform);

    PickerPrefs prefs;
    if (!options.prefsPath.empty()) prefs = LoadPickerPrefs(options.prefsPath);
    const PickerPrefs loaded = prefs;

    std::vector<ScreenShot> shots = platform.GrabScreens();
    if (shots.empty()) {
        const PortalAnswer answer = platform.PortalPickColor();
        switch (answer.kind) {
        case PortalAnswer::Picked:
            if (prefs.copyOnPick)
                platform.SetClipboardText(PickerCodeText(options.format, answer.color));
            return PickedOutcome({answer.color});
        case PortalAnswer::Cancelled:
            return {PickOutcome::Cancelled, 0, {}, {}};
        case PortalAnswer::Failed:
            break;
        }
        return {PickOutcome::Unavailable, 0, {}, PickerUnavailableMessage(answer.reason)};
    }

    std::vector<TColor> picks;
    {
        PickerSession session(platform, std::move(shots), options, prefs);
        // The hint has been shown once the picker is up; it is not shown again.
        if (!options.prefsPath.empty()) prefs.hintShown = true;
        picks = session.Run();
    }
    if (!options.prefsPath.empty() &&
        (prefs.hintShown != loaded.hintShown || prefs.copyOnPick != loaded.copyOnPick ||
         prefs.zoom != loaded.zoom))
        SavePickerPrefs(options.prefsPath, prefs);
    return PickedOutcome(std::move(picks));
}

} // namespace tintor
