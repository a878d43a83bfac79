// The help viewer window.
#include "platform/HelpViewer.h"

#include "platform/Platform.h"
#include "platform/Utf8.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tintor {

namespace {
// Shared by the status label and its minimum width, so the label already has room for it and the
// find row does not shift when a search misses.
const char* NotFoundText = "見つかりません";
}

HelpViewer::HelpViewer(QWidget* parent)
    // A dialog-type window, the only kind X11 window managers take as belonging to another
    // window: transient for the window that asked for help, it is not listed in a task bar apart.
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      browser_(new QTextBrowser(this)), backButton_(new QToolButton(this)),
      forwardButton_(new QToolButton(this)), findBox_(new QLineEdit(this)),
      findStatus_(new QLabel(this)) {
    setObjectName("HelpViewer");
    setWindowTitle(U(ApplicationTitle) + QStringLiteral(" ヘルプ"));

    backButton_->setObjectName("HelpBack");
    backButton_->setText(QStringLiteral("◀ 戻る"));
    backButton_->setToolTip(QStringLiteral("前に見ていた場所に戻ります (Alt+←)"));
    forwardButton_->setObjectName("HelpForward");
    forwardButton_->setText(QStringLiteral("進む ▶"));
    forwardButton_->setToolTip(QStringLiteral("戻る前の場所に進みます (Alt+→)"));
    for (QToolButton* button : {backButton_, forwardButton_}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        // The keys stay with the text or the find box.
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(backButton_, &QToolButton::clicked, this, &HelpViewer::Back);
    connect(forwardButton_, &QToolButton::clicked, this, &HelpViewer::Forward);

    findBox_->setObjectName("HelpFind");
    findBox_->setPlaceholderText(QStringLiteral("検索 (Ctrl+F)"));
    findBox_->setToolTip(QStringLiteral("ヘルプの中を検索します。Enter か F3 で次、Shift+F3 で前"));
    findBox_->setClearButtonEnabled(true);
    // Enter searches forward from the current selection, so pressing it again steps to the next
    // hit.
    connect(findBox_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    // A new text is looked for from the start of the current hit, so typing extends the hit.
    connect(findBox_, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = browser_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
        // An emptied box clears the status here: FindNext returns at once on empty text and would
        // leave an old "not found" showing.
        if (findBox_->text().isEmpty())
            findStatus_->clear();
        else
            FindNext();
    });
    findStatus_->setObjectName("HelpFindStatus");
    // Reserving the widest text the label shows keeps the find box in place whether or not the
    // label has text.
    findStatus_->setMinimumWidth(findStatus_->fontMetrics().horizontalAdvance(U(NotFoundText)));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(backButton_);
    row->addWidget(forwardButton_);
    row->addStretch();
    row->addWidget(findStatus_);
    row->addWidget(findBox_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(browser_);

    // Links are followed here: topics of the file go into Back and Forward, other addresses
    // open in the user's browser.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::LinkActivated);
    // Filtering the window, the browser and the find box lets eventFilter see the navigation and
    // find keys wherever the focus is, before the line edit handles them itself.
    installEventFilter(this);
    browser_->installEventFilter(this);
    findBox_->installEventFilter(this);
    // The history is empty here, so both buttons start disabled.
    UpdateButtons();
    resize(560, 480);
    // Open in the middle of the screen; a window manager may place it otherwise.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// HELP_FINDER opens the anchor "contents"; any other command uses data as the anchor's name, e.g.
// data 42 scrolls to the anchor "42".
void HelpViewer::Show(const QString& helpFile, int command, int data) {
    // Read the file unless it is the one already shown; after a failure, try again.
    if (loadedFile_.isEmpty() || helpFile != loadedFile_) {
        QFile file(helpFile);
        if (file.open(QIODevice::ReadOnly)) {
            browser_->setHtml(QString::fromUtf8(file.readAll()));
            // The document URL is the base QTextDocument uses to load relative resources, such as
            // images named in the file.
            browser_->document()->setMetaInformation(QTextDocument::DocumentUrl,
                                                     QUrl::fromLocalFile(helpFile).toString());
            loadedFile_ = helpFile;
        } else {
            browser_->setHtml(QStringLiteral("<h2>ヘルプファイルを開けません</h2><p>%1</p>"
                                             "<p>ヘルプファイル TintHelp.hlp が見つからないか、"
                                             "読み込めません。</p>")
                                  .arg(helpFile.toHtmlEscaped()));
            loadedFile_.clear();
        }
        // Places in another file (or in none) cannot be returned to.
        back_.clear();
        forward_.clear();
        // Emptying the current place makes the GoTo below push nothing, so a place in the old file
        // never reaches back_.
        current_ = {};
    }
    const QString anchor =
        command == HELP_FINDER ? QStringLiteral("contents") : QString::number(data);
    // With no file loaded there is nothing to scroll to; the anchor is still recorded, but no
    // history is kept.
    if (loadedFile_.isEmpty())
        current_ = {anchor, 0};
    else
        GoTo(anchor);
    UpdateButtons();
    // Raising and activating also brings a window that is already open to the front.
    show();
    raise();
    activateWindow();
}

// The place being left, with its scroll offset, goes onto back_, and forward_ is emptied because a
// new path branches off. The first GoTo after a load has no current anchor and records nothing.
void HelpViewer::GoTo(const QString& anchor) {
    if (!current_.anchor.isEmpty()) {
        Leave();
        back_.push_back(current_);
        forward_.clear();
    }
    browser_->scrollToAnchor(anchor);
    // The offset is read after scrolling, so Back later returns to exactly this position, not to
    // the anchor again.
    current_ = {anchor, browser_->verticalScrollBar()->value()};
    UpdateButtons();
}

// For example, back_ [A, B] with current C becomes back_ [A], forward_ [C] and current B.
void HelpViewer::Back() {
    if (back_.empty()) return;
    Leave();
    forward_.push_back(current_);
    const Place place = back_.back();
    back_.pop_back();
    Arrive(place);
}

void HelpViewer::Forward() {
    if (forward_.empty()) return;
    Leave();
    back_.push_back(current_);
    const Place place = forward_.back();
    forward_.pop_back();
    Arrive(place);
}

// Saving the scroll offset keeps any scrolling done since arriving, so returning here shows the
// same view.
void HelpViewer::Leave() {
    current_.scroll = browser_->verticalScrollBar()->value();
}

// The place is restored by its saved scroll offset, not by scrolling to its anchor.
void HelpViewer::Arrive(const Place& place) {
    current_ = place;
    browser_->verticalScrollBar()->setValue(place.scroll);
    UpdateButtons();
}

void HelpViewer::UpdateButtons() {
    backButton_->setEnabled(!back_.empty());
    forwardButton_->setEnabled(!forward_.empty());
}

// A link such as "#12" has no scheme and no path, so it becomes GoTo("12"); "http:" addresses or
// other files go to the desktop's handler.
void HelpViewer::LinkActivated(const QUrl& url) {
    const bool inThisFile =
        url.scheme().isEmpty() && url.path().isEmpty() && !url.fragment().isEmpty();
    if (inThisFile)
        GoTo(url.fragment());
    else
        QDesktopServices::openUrl(url);
}

// QTextBrowser::find searches from the cursor. On a miss the cursor moves to the start (or the
// end, when backward) and the search runs once more. If that also fails, the old cursor and
// selection are put back, and the status shows the miss.
bool HelpViewer::FindNext(bool backward) {
    const QString text = findBox_->text();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser_->find(text, flags);
    if (!found) {
        // Round the end of the file to its other end.
        const QTextCursor before = browser_->textCursor();
        QTextCursor cursor(browser_->document());
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(cursor);
        found = browser_->find(text, flags);
        if (!found) browser_->setTextCursor(before);
    }
    findStatus_->setText(found ? QString() : U(NotFoundText));
    return found;
}

QString HelpViewer::FindStatus() const {
    return findStatus_->text();
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    // Events other than key presses pass through untouched.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Masking the keypad flag lets keypad keys match the same bindings.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool inFindBox = watched == findBox_;
    if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        close();
    } else if ((key->key() == Qt::Key_Left && modifiers == Qt::AltModifier) ||
               (key->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier && !inFindBox)) {
        Back();
    } else if (key->key() == Qt::Key_Right && modifiers == Qt::AltModifier) {
        Forward();
    } else if (key->key() == Qt::Key_F && modifiers == Qt::ControlModifier) {
        findBox_->setFocus(Qt::ShortcutFocusReason);
        findBox_->selectAll();
    } else if (key->key() == Qt::Key_F3 &&
               (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        // F3 with nothing to look for only moves the focus to the find box.
        if (findBox_->text().isEmpty())
            findBox_->setFocus(Qt::ShortcutFocusReason);
        else
            FindNext(modifiers == Qt::ShiftModifier);
    } else {
        // Unhandled keys go on to the watched widget.
        return QWidget::eventFilter(watched, event);
    }
    // Handled keys are consumed so the widget does not act on them too.
    return true;
}

void HelpViewer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The signal comes after Qt's own handling, each time the window hides, whether it is closed
    // with Escape or by the window manager.
    emit hidden();
}

} // namespace tintor
