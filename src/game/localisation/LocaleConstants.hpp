/*
 * Gives the lookup keys of translated texts names that the compiler can check. A misspelt constant
 * stops the build, while a misspelt string literal would go unnoticed until the text is looked up.
 * There is no state and nothing to construct, and the constants need no definition elsewhere. The
 * string on the right is what has to match the language files, whatever the constant is called.
 */
#pragma once

namespace trx {

/// Keys of the language files.
struct LocaleConstants {
    // These are plain character pointers, so comparing two with == compares addresses and not
    // texts.
    static constexpr const char* LOCKED_UC = "LOCKED_UC";
    static constexpr const char* UNLOCKED_UC = "UNLOCKED_UC";
    static constexpr const char* PURCHASE_FOR = "PURCHASE_FOR";
    static constexpr const char* COINS = "COINS";
    static constexpr const char* GEMS = "GEMS";
    static constexpr const char* BUY = "BUY";
    static constexpr const char* BOUGHT = "BOUGHT";
    // This and the next constant are separate keys, so a new wording has to be entered under both.
    static constexpr const char* BEST_DIST_UC = "BEST_DIST_UC";
    static constexpr const char* BEST_DIST = "BEST_DIST";
    static constexpr const char* OK_UC = "OK_UC";
    static constexpr const char* SELECT = "SELECT";
    static constexpr const char* BTN_SHARE = "BTN_SHARE";
    static constexpr const char* BTN_CANCEL = "BTN_CANCEL";
    static constexpr const char* NEW = "NEW";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* VEHICLE = "VEHICLE";
    static constexpr const char* DRIVER = "DRIVER";
    static constexpr const char* CHECK_STATE = "CHECK_STATE";
    static constexpr const char* CLAIM = "CLAIM";
    static constexpr const char* CLAIMED = "CLAIMED";
    static constexpr const char* INSTALL = "INSTALL";
    // Plurals have their own keys beside VEHICLE and DRIVER; they are not formed from the
    // singular.
    static constexpr const char* VEHICLES = "VEHICLES";
    static constexpr const char* DRIVERS = "DRIVERS";
    static constexpr const char* TRACKS = "TRACKS";
    static constexpr const char* ACHIEVEMENTS = "ACHIEVEMENTS";
    static constexpr const char* UPGRADES = "UPGRADES";
    static constexpr const char* PLAYER_PROFILE_UC = "PLAYER_PROFILE_UC";
    static constexpr const char* UNIT_KM = "UNIT_KM";
    // The distance on a run's photo does not use this key: its "m" is written in the code, so a
    // translation here leaves the photo unchanged.
    static constexpr const char* UNIT_M = "UNIT_M";
    static constexpr const char* NEXT_LEVEL = "NEXT_LEVEL";
    static constexpr const char* FB_NOT_SUPPORTED = "FB_NOT_SUPPORTED";
    static constexpr const char* FB_NOT_LOGGED = "FB_NOT_LOGGED";
    static constexpr const char* FB_LOGGING_IN = "FB_LOGGING_IN";
    static constexpr const char* FB_LOGGED_IN = "FB_LOGGED_IN";
    static constexpr const char* FB_BTN_LOG_IN = "FB_BTN_LOG_IN";
    static constexpr const char* FB_BTN_LOG_OUT = "FB_BTN_LOG_OUT";
    static constexpr const char* FB_BTN_LOGGING_IN = "FB_BTN_LOGGING_IN";
    static constexpr const char* FB_HAVE_TO_LOGIN = "FB_HAVE_TO_LOGIN";
    static constexpr const char* FB_POST_FAIL_AGAIN = "FB_POST_FAIL_AGAIN";
    static constexpr const char* FB_UNLOCK_POSTED = "FB_UNLOCK_POSTED";
    static constexpr const char* FB_PHOTO_SHARED = "FB_PHOTO_SHARED";
    static constexpr const char* FB_POSTING = "FB_POSTING";
    // The same seven stems, from SPEED to XP, follow in three sets with the endings _B_UC, _B and
    // _B_D. A new stem needs a line in each set to keep them complete.
    static constexpr const char* SPEED_B_UC = "SPEED_B_UC";
    static constexpr const char* COINS_B_UC = "COINS_B_UC";
    static constexpr const char* LIFE_B_UC = "LIFE_B_UC";
    static constexpr const char* ACCEL_B_UC = "ACCEL_B_UC";
    static constexpr const char* FUEL_B_UC = "FUEL_B_UC";
    static constexpr const char* FRICTION_B_UC = "FRICTION_B_UC";
    static constexpr const char* XP_B_UC = "XP_B_UC";
    static constexpr const char* SPEED_B = "SPEED_B";
    static constexpr const char* COINS_B = "COINS_B";
    static constexpr const char* LIFE_B = "LIFE_B";
    static constexpr const char* ACCEL_B = "ACCEL_B";
    static constexpr const char* FUEL_B = "FUEL_B";
    static constexpr const char* FRICTION_B = "FRICTION_B";
    static constexpr const char* XP_B = "XP_B";
    // Third set of the seven stems. The endings differ by little, and a constant taken from the
    // wrong set still compiles.
    static constexpr const char* SPEED_B_D = "SPEED_B_D";
    static constexpr const char* COINS_B_D = "COINS_B_D";
    static constexpr const char* LIFE_B_D = "LIFE_B_D";
    static constexpr const char* ACCEL_B_D = "ACCEL_B_D";
    static constexpr const char* FUEL_B_D = "FUEL_B_D";
    static constexpr const char* FRICTION_B_D = "FRICTION_B_D";
    static constexpr const char* XP_B_D = "XP_B_D";
    // Here the key is not the constant's name: search the language files for FELVL.
    static constexpr const char* FOR_EACH_LEVEL = "FELVL";
    // The key is shortened here too, to SCT_UPGR.
    static constexpr const char* SELECT_UPGRADE = "SCT_UPGR";
    static constexpr const char* NO_INTERNET = "NO_INTERNET";
    static constexpr const char* OFFLINE_UC = "OFFLINE_UC";
    // This key and the next differ in a single letter, so check which one a caller means.
    static constexpr const char* FB_PURCHASE_V_D = "FB_PURCHASE_V_D";
    static constexpr const char* FB_PURCHASE_D_D = "FB_PURCHASE_D_D";
    static constexpr const char* FB_LEVELED_D_D = "FB_LEVELED_D_D";
    // The login window asks for this text with a string literal of its own, so changing the key
    // here means changing it there as well.
    static constexpr const char* FB_INVITE_FRIENDS = "FB_INVITE_FRIENDS";
    static constexpr const char* SHOP_PROCESSING = "SHOP_PROCESSING";
    // What of the save was kept aside: {0} the file it is kept as, or {0} the table and {1} the file that holds it.
    static constexpr const char* SAVE_KEPT_FILE = "SAVE_KEPT_FILE";
    // The placeholders belong to the translated text, not to the key. Nothing in the type tells
    // how many there are, so each caller has to pass its arguments in the number and order
    // described above.
    static constexpr const char* SAVE_KEPT_FOREIGN = "SAVE_KEPT_FOREIGN";
    static constexpr const char* SAVE_KEPT_JOURNAL = "SAVE_KEPT_JOURNAL";
    static constexpr const char* SAVE_KEPT_STORES = "SAVE_KEPT_STORES";
    static constexpr const char* SAVE_KEPT_VALUES = "SAVE_KEPT_VALUES";
    /// Both tables of one file: {0} and {1} the tables, {2} the file.
    static constexpr const char* SAVE_KEPT_PARTS = "SAVE_KEPT_PARTS";
};

}  // namespace trx
