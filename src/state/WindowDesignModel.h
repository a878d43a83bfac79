// The main window's design: the nine colours it is drawn in. The window shows whatever the
// model holds; themes, the design file and the appearance items change the model.
#pragma once

#include "settings/WindowDesign.h"

#include <QObject>

namespace tintor {

class WindowDesignModel : public QObject {
    Q_OBJECT
public:
    // Starts with the colours the main window is drawn in before the settings are read.
    explicit WindowDesignModel(SettingsArray& settings, QObject* parent = nullptr);

    const WindowDesign& design() const { return design_; }
    TColor color(DesignElement element) const { return design_[element]; }

    // Changes one element. The title-bar button strip only shows a colour: it has no entry,
    // and the design's window colour stays as it is.
    void setColor(DesignElement element, TColor color);
    // Changes every element, the button strip with the window colour.
    void setDesign(const WindowDesign& design);

    // Shows the element's stored colour; EConvertError for an entry that names no colour.
    void load(DesignElement element);
    // Stores every colour into its entry as its colour text (the caller saves).
    void store();
    // Stores one element's colour as its "$00BBGGRR" number, as the appearance items do.
    void storeNumber(DesignElement element);

signals:
    void colorChanged(tintor::DesignElement element, tintor::TColor color);

private:
    SettingsArray& settings_;
    WindowDesign design_;
};

} // namespace tintor
