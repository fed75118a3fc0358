#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/Slider.h"

// Drives the first-run screen: the privacy consent with its language list and gender switch on
// the very first start; once agreed (kept under "Privcy"), straight on to "MainMenu" behind a
// loading picture.
class PrivcyController : public engine::Behaviour {
public:
    // The consent dialog, holding the language list, the gender switch and the link button.
    engine::Ref<engine::Object> PrivcyDlg;
    // The loading picture (an object with an image) shown while "MainMenu" loads.
    engine::Ref<engine::Object> Loading;
    // 0 male, 1 female.
    engine::Ref<engine::Slider> Gender;

    // The agree button.
    void Privcy();
    // Only http and https addresses are opened (see AppServices::openAddress).
    void OpenLink(std::string_view Linkk);
    void GenderHandle();
    // Stores the language of the list entry just picked and loads the stored language.
    void languageControl();

protected:
    void onStart() override;

private:
    void showLoadingPicture();
    void goToMainMenu();
    engine::Task LoadingFun(std::string SceneName);
};
