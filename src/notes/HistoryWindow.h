// The window "色の履歴と表記": the colour history with a filter on the left; on the right, tabs
// with the chosen colour in every notation and the user's own notation templates. Other pages
// can be added as tabs (Tabs()).
#pragma once

#include "colour/ColorValue.h"
#include "notes/HistoryWindowLink.h"
#include "platform/Platform.h"
#include "state/HistoryModel.h"

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QGridLayout;

namespace tintor {

class HistoryFilter;
class PageGroupView;
class VisibilityPage;

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window kept with `parent` (transient for it); hidden until shown.
    HistoryWindow(HistoryModel& model, Platform& platform, HistoryWindowLink& link,
                  QWidget* parent = nullptr);
    ~HistoryWindow() override;

    QTabWidget* Tabs() const { return tabs_; }

    // The colour the notation page shows: the selected history row, else the current colour.
    TColor ShownColor() const { return shown_; }
    // Shows the colour on the notation page.
    void ShowColor(TColor color);
    // Re-reads the ticked display format and, with no row selected, the current colour.
    void Refresh();

    // The row's colour set into the main window (Enter, a double click).
    void SetRowColor(int row);
    // Copies a notation (a built-in id, or "template:" and a template's name) of a colour.
    void CopyNotation(const std::string& id, TColor color);
    // Asks, then empties the history.
    void ClearHistory();
    // The context menu of the row at `row` (of the filtered list), built fresh.
    QMenu* BuildRowMenu(int row);

    // The page "見え方": the pair check, and the test page of a group of saved colours.
    VisibilityPage* Visibility() const { return visibility_; }
    PageGroupView* PageGroup() const { return pageGroup_; }
    // Makes the colour the pair's text colour or background and shows the pair.
    void UseInPair(TColor color, bool asText);
    // Shows the test page of group g (1..3).
    void ShowPageGroup(int group);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct NotationRow {
        std::string id;
        QLineEdit* value;
    };

    void CreateControls();
    QWidget* CreateHistoryPane();
    QWidget* CreateNotationPage();
    QWidget* CreateTemplatePage();
    QWidget* CreateVisibilityPages();
    // The three groups of the saved colours into the group view.
    void ShowPageGroups();
    void RebuildNotationRows();
    void UpdateNotationValues();
    void ReadInput();
    void UpdateTemplatePreview();
    void SelectTemplate(int index);
    void AddTemplate();
    void ChangeTemplate();
    void RemoveTemplate();
    // The name and pattern of the editor when they can be stored; else a message is shown.
    std::optional<UserTemplate> EditedTemplate(int replacing);
    void ShowTemplates();
    // The history row (of the model) behind a row of the filtered list, or -1.
    int ModelRow(int viewRow) const;
    int CurrentViewRow() const;
    // The text of a notation for a colour; nothing where it has no form.
    std::optional<std::string> NotationText(const std::string& id, TColor color) const;

    HistoryModel& model_;
    Platform& platform_;
    HistoryWindowLink& link_;
    TColor shown_ = 0;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;
    QListView* historyList_ = nullptr;
    HistoryFilter* filter_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QLabel* countLabel_ = nullptr;

    QLabel* shownSwatch_ = nullptr;
    QLabel* shownCaption_ = nullptr;
    QLineEdit* inputEdit_ = nullptr;
    QLabel* inputNote_ = nullptr;
    QPushButton* inputSetButton_ = nullptr;
    QGridLayout* notationGrid_ = nullptr;
    QWidget* notationHost_ = nullptr;
    std::vector<NotationRow> notationRows_;

    QTabWidget* visibilityTabs_ = nullptr;
    VisibilityPage* visibility_ = nullptr;
    PageGroupView* pageGroup_ = nullptr;

    QListWidget* templateList_ = nullptr;
    QLineEdit* templateName_ = nullptr;
    QLineEdit* templatePattern_ = nullptr;
    QLabel* templatePreview_ = nullptr;
};

} // namespace tintor
