/*
 * Sorts the sound names into the effect, interface and music lists, which the asset code walks to
 * find the files to load.
 */
#include "game/assets/SoundAssets.hpp"

namespace trx {

SoundAssets::SoundAssets() {
    soundNames = {Achievement_Aquired, High_Score,        drift,           engineStay,  pickGass,    manKill,
                  interactionSmall1,   interactionSmall2, interactionBig1, destroyCar1, destroyCar2, pickGold1,
                  pickGold2,           pickGold3,         engineTurbo,     engineMove,  turbo};
    uiSoundNames = {Button_Click, Button_RollOver};
    musicNames = {Music};
}

}  // namespace trx
