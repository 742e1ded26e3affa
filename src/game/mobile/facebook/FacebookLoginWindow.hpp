#pragma once

#include "game/window/ABasicExternalWindow.hpp"

#include <vector>

namespace trx {

class MTextField;

/// The layout of a social login dialog: a message over a grid of up to four buttons. It knows no network.
class FacebookLoginWindow : public ABasicExternalWindow {
public:
    static constexpr const char* FACEBOOK_WINDOW = "FACEBOOK_WND";

    explicit FacebookLoginWindow(bool closeAfterLogin, Value params = {});

protected:
    void initialize() override;

    /// Lays the window out for a state of the session.
    virtual void updateGraphics(int state);
    virtual void onActionBtnClicked() {}
    virtual void onInviteBtnClicked() {}
    virtual void onKelvgamesBtnClicked() {}
    virtual void onTRXBtnClicked() {}

    void setActionCaption(const std::string& caption);
    /// Shows these buttons and no others, in rows, and fits and centres the window.
    void showOnlyButtons(const std::vector<Button*>& buttons, int gridWidth = 2);

    int minWidth = 300;
    int marginTop = 40;
    int marginBottom = 20;
    int marginSides = 15;
    /// Between the message and the first row of buttons.
    int btnsOffset = 45;
    int btnsSpacingX = 40;
    int btnsSpacingY = 15;

    const bool closeAfterLogin;
    Ref<MTextField> notification;
    /// Logs in or out.
    Ref<Button> actionBtn;
    Ref<MTextField> actionBtnTF;
    Ref<Button> inviteBtn;
    Ref<MTextField> inviteBtnTF;
    Ref<Button> likeKelvgamesBtn;
    Ref<MTextField> likeKelvgamesBtnTF;
    Ref<Button> likeTRXBtn;
    Ref<MTextField> likeTRXBtnTF;
    /// Action, invite, maker's page, product's page.
    std::vector<Button*> allBtns;

private:
    Ref<Button> addButton(const char* buttonName, const Ref<MTextField>& caption,
                          void (FacebookLoginWindow::*handler)());
};

}  // namespace trx
