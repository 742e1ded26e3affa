/*
 * Holds the sound names as constants and, through its constructor, the lists that are loaded. Each
 * constant's text is both the key a sound is looked up by and the file's name without its
 * extension, so changing the text means renaming the file too.
 */
#pragma once

#include "kelve/assets/ASoundAssets.hpp"

namespace trx {

/// Every sound of the game.
struct SoundAssets : ASoundAssets {
    static constexpr const char* Achievement_Aquired = "Achievement_Aquired";
    static constexpr const char* High_Score = "High_Score";
    static constexpr const char* drift = "drift";
    static constexpr const char* engineStay = "engineStay";
    static constexpr const char* pickGass = "pickGass";
    static constexpr const char* manKill = "manKill";
    static constexpr const char* interactionSmall1 = "interactionSmall1";
    static constexpr const char* interactionSmall2 = "interactionSmall2";
    static constexpr const char* interactionBig1 = "interactionBig1";
    static constexpr const char* destroyCar1 = "destroyCar1";
    static constexpr const char* destroyCar2 = "destroyCar2";
    static constexpr const char* pickGold1 = "pickGold1";
    static constexpr const char* pickGold2 = "pickGold2";
    static constexpr const char* pickGold3 = "pickGold3";
    static constexpr const char* engineTurbo = "engineTurbo";
    static constexpr const char* engineMove = "engineMove";
    static constexpr const char* turbo = "turbo";

    static constexpr const char* Button_Click = "Button_Click";
    static constexpr const char* Button_RollOver = "Button_RollOver";

    // Looked up by Zumbrel::playMusic, which loops it.
    static constexpr const char* Music = "Music";

    // Fills the lists inherited from ASoundAssets. A constant that is missing from them is not
    // enqueued, so a new sound needs an entry there as well.
    SoundAssets();
};

}  // namespace trx
