/*
 * Keeps a three-state button and the engine's sound state in step in both directions. A release
 * writes the button's state to the engine, and the engine's change signal writes its state back to
 * the button, so changes made elsewhere show too.
 */
#include "kelve/display/button/SoundButton3S.hpp"

#include "kelve/KelvEngine.hpp"

namespace trx {

SoundButton3S::SoundButton3S(Ref<Texture> upState, Ref<Texture> downState, Ref<Texture> overState)
    : Button3State(std::move(upState), std::move(downState), std::move(overState), "",
                   KelvEngine::getInstance().soundControlState()) {}

void SoundButton3S::construct() {
    Button3State::construct();
    releaseEventDispatchEnabled = false;
    setReleaseCallback({this, &SoundButton3S::changeSoundState});
    KelvEngine::getInstance().onSoundStateChanged_Sig.add(this, &SoundButton3S::setState);
}

void SoundButton3S::changeSoundState() {
    // The state is passed on as it stands; the step to the next one belongs to Button3State.
    KelvEngine::getInstance().setSoundControlState(state());
}

void SoundButton3S::updateStateDisplay() {
    setState(KelvEngine::getInstance().soundControlState());
}

}  // namespace trx
