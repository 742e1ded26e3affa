#pragma once

#include "game/TitlePicture.hpp"
#include "kelve/KelvEngine.hpp"

#include <memory>

namespace trx {

class ExternalWindow;

/// The application: it loads the game's assets under the title picture, builds the services and screens, and opens the
/// title screen.
class Zumbrel : public KelvEngine {
public:
    explicit Zumbrel(std::unique_ptr<TitlePicture> titlePicture);

    /// Reports the error to analytics.
    bool uncaughtErrorReport(int errorID, const std::string& message, const std::string& name,
                             const std::string& stackTrace) override;
    /// Writes a line to the developers' log.
    void logDebugInfo(const std::string& text) const;

protected:
    void construct() override;
    void handleAddedToStage() override;
    void loadAssets() override;
    void initializeGame() override;
    void handleStageDeactivated() override;
    void onMobileKeyPressed(const KeyEvent& event) override;

private:
    void showTitle();
    void trackStart() const;
    void initializeFonts() const;
    void playMusic() const;
    /// Tells the player, above every screen, that progress is not being saved while the game keeps trying.
    void tellThatSavingFails();

    /// Until its image is made.
    std::unique_ptr<TitlePicture> _titlePicture;
    Ref<Image> _title;
    /// The notice of a failing save, while it is open or waits behind another window.
    Weak<ExternalWindow> _saveFailedNotice;
};

}  // namespace trx
