// Scripted screen: grabs and portal answers come from the script.
#include "support/ScriptedScreenServices.h"

namespace tintor {

std::vector<ScreenShot> ScriptedScreenServices::GrabScreens() {
    Record("GrabScreens");
    return screenShots;
}

PortalAnswer ScriptedScreenServices::PortalPickColor() {
    Record("PortalPickColor");
    if (portalAnswers.empty()) return {PortalAnswer::Failed, 0, QStringLiteral("no portal")};
    const PortalAnswer answer = portalAnswers.front();
    portalAnswers.pop_front();
    return answer;
}

} // namespace tintor
