#pragma once

#include "game/window/ABasicExternalWindow.hpp"

namespace trx {

class MTextField;

/// The maker's mark, links to the maker's pages, and the credit lines of the settings.
class CreditsWindow : public ABasicExternalWindow {
public:
    /// Of the text area.
    static constexpr int WIDTH = 500;
    static constexpr int HEIGHT = 400;

    explicit CreditsWindow(Value params = {});

    /// Each adds a centred line under the last one.
    void _addTitle(std::string_view title);
    void _addName(std::string_view title);

protected:
    void initialize() override;

private:
    void addLine(const Ref<MTextField>& line, std::string_view text, int y);
    void addPictures();
    void addLinkButtons();

    int _panelWidth = 0;
    int _lineY = 200;
};

}  // namespace trx
