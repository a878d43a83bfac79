// Our help viewer: shows the HTML help file and jumps to a topic by its context number. A row
// above the text holds Back and Forward through the topics visited and a find box.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace tintor {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // command 11: the contents; command 1: the topic whose context number is data.
    void Show(const QString& helpFile, int command, int data);
    QString CurrentAnchor() const { return current_.anchor; }
    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* FindBox() const { return findBox_; }
    QToolButton* BackButton() const { return backButton_; }
    QToolButton* ForwardButton() const { return forwardButton_; }
    // What the find row says about the last search ("見つかりません" when nothing matched).
    QString FindStatus() const;

    // Goes to a topic of the shown file and remembers where the reader was.
    void GoTo(const QString& anchor);
    void Back();
    void Forward();
    // Selects the next (or previous) hit of the find box's text after the selection, going
    // round the end of the file; false when the text is nowhere.
    bool FindNext(bool backward = false);

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    // Escape closes the viewer; Alt+Left and Backspace go back, Alt+Right forward; Ctrl+F goes
    // to the find box, F3 finds the next hit and Shift+F3 the previous one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A place in the file: the topic and how far the reader had scrolled in it.
    struct Place {
        QString anchor;
        int scroll = 0;
    };
    void LinkActivated(const QUrl& url);
    void Leave();
    void Arrive(const Place& place);
    void UpdateButtons();

    QTextBrowser* browser_;
    QToolButton* backButton_;
    QToolButton* forwardButton_;
    QLineEdit* findBox_;
    QLabel* findStatus_;
    QString loadedFile_;
    Place current_;
    std::vector<Place> back_;
    std::vector<Place> forward_;
};

} // namespace tintor
