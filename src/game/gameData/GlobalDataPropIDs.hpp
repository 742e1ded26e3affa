/*
 * Supplies the keys under which UserData reads, checks and saves its counters, first-run time,
 * prompt flag and starter driver. Existing saves contain these strings, so changing one would
 * leave the stored value behind under the old key.
 */
#pragma once

namespace trx {

/// The keys of the user's store of global counters.
struct GlobalDataPropIDs {
    static constexpr const char* APLICATION_STARTS = "_appStart";
    static constexpr const char* APLICATION_FIRST_TIME_START = "_appFirstStart";
    static constexpr const char* APLICATION_TIME_STAMP = "_appTimeStamp";
    static constexpr const char* GAME_PLAYS = "_gp";
    static constexpr const char* PAY_TO_CONTINUE_USED = "_ptcu";
    static constexpr const char* COLLECT_VIDEO_COINS = "_cvc";
    static constexpr const char* COLLECT_VIDEO_GEMS = "_cvg";
    static constexpr const char* RATE_PROMPT_PERMANENTLY_OFF = "_rbOff";
    static constexpr const char* DEFAULT_PLAYER = "_dpl";
};

}  // namespace trx
