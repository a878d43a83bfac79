// The page "見え方": a text colour and a background checked by the WCAG 2.2 ratio and APCA Lc,
// sample text in the pair, and the pair as seen with each colour-vision deficiency. A plain
// widget over the pure colour code, so any window can host it (the history window, as a tab).
#pragma once

#include "colour/ColorValue.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;

class QGroupBox;

namespace tintor {

class VisibilityPage : public QWidget {
    Q_OBJECT
public:
    explicit VisibilityPage(QWidget* parent = nullptr);
    ~VisibilityPage() override;

    TColor TextColor() const { return text_; }
    TColor BackgroundColor() const { return background_; }
    int SeverityPercent() const;

    void SetPair(TColor text, TColor background);
    void SetTextColor(TColor color);
    void SetBackgroundColor(TColor color);
    void Swap();
    // 0..100, for the three dichromacies; clamped.
    void SetSeverityPercent(int percent);

    // Where the "現在の色" buttons take their colour from (the host's current colour).
    void SetCurrentColorSource(std::function<TColor()> source);
    // Where the "作成した色" menus take their items from: each saved colour with its label
    // (group, number and name), read afresh each time a menu opens.
    struct SavedColor {
        QString label;
        TColor color = 0;
    };
    void SetSavedColorSource(std::function<std::vector<SavedColor>()> source);
    // Where "画面から拾う" takes its colour from; nothing when no colour was picked.
    void SetPickSource(std::function<std::optional<TColor>()> source);

signals:
    void pairChanged(tintor::TColor text, tintor::TColor background);
    void severityChanged(int percent);

private:
    // The page's four parts, top to bottom.
    QGroupBox* CreatePairBox();
    QGroupBox* CreateContrastBox();
    QGroupBox* CreateSampleBox();
    QGroupBox* CreateSimulationBox();
    struct Simulation {
        QLabel* sample = nullptr;
        QLabel* figures = nullptr;
    };
    struct ColorInput {
        QLabel* swatch = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* note = nullptr;
    };

    ColorInput CreateInput(const QString& caption, bool forText, QGridLayout* grid, int row);
    void ReadInput(bool forText);
    void UseColor(bool forText, TColor color);
    void FillSavedColorMenu(QMenu* menu, bool forText);
    void Update();

    TColor text_ = 0x000000;
    TColor background_ = 0xFFFFFF;
    std::function<TColor()> currentColor_;
    std::function<std::vector<SavedColor>()> savedColors_;
    std::function<std::optional<TColor>()> pick_;

    ColorInput textInput_;
    ColorInput backgroundInput_;
    QPushButton* swapButton_ = nullptr;
    QLabel* ratioLabel_ = nullptr;
    QLabel* wcagVerdicts_ = nullptr;
    QLabel* lcLabel_ = nullptr;
    QLabel* apcaLevels_ = nullptr;
    std::array<QLabel*, 3> samples_{};
    QSlider* severity_ = nullptr;
    QLabel* severityLabel_ = nullptr;
    std::array<Simulation, 4> simulations_{};
};

} // namespace tintor
