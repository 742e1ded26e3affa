#pragma once

#include <string>
#include <vector>

namespace trx {

/// An app whose installation the shop rewards.
struct PartnerApp {
    std::string promoId;
    int reward = 0;
    /// "coin" or "ruby" (gems).
    std::string currency;
    std::string title;
    std::string packageId;
    /// The key of the claim flag in the user's store.
    std::string saveId;
    /// A texture name.
    std::string thumbnail;
};

/// What a publisher configures: ids, addresses, links and credits. docs/settings.md describes the file.
struct Settings {
    /// The settings of this run; the defaults where there is no Runtime.
    static Settings& getInstance();
    /// The defaults, overlaid with a JSON file. Throws an IOError that names the file and what is wrong with it.
    static Settings load(const std::string& path);
    static std::vector<PartnerApp> defaultPartnerApps();

    /// Empty: no analytics.
    std::string analyticsId;
    /// Empty: offline, and no network request is ever made.
    std::string reachabilityUrl;
    /// The store's id of this application, for the rating prompt.
    std::string ratingAppId;

    struct Adverts {
        std::string bannerUnitId = "placeholder-banner";
        std::string interstitialUnitId = "placeholder-interstitial";
        std::string videoAppId = std::string(24, '0');
        std::string videoAppSignature = std::string(40, '0');
    } adverts;

    struct Social {
        std::string appId = std::string(15, '0');
        std::string productPageId = "000000000000001";
        std::string makerPageId = "000000000000002";
        std::string productPageLink;
        /// A vehicle's or driver's id and ".jpg" are appended to it.
        std::string sharePictureBaseLink;
        std::string inviteLink;
        std::string invitePreviewImageLink;
    } social;

    /// The maker's pages.
    struct Links {
        std::string web;
        std::string social;
        std::string secondSocial;
        std::string videos;
        std::string messages;
    } links;

    struct Credits {
        std::string thanks = "Everyone who took it for a spin";
        std::string music = "Trundlax theme, by the Trundlax team";
        std::string musicLicence = "Written for this game";
        std::string musicLicenceAddress;
    } credits;

    std::vector<PartnerApp> partnerApps = defaultPartnerApps();
};

}  // namespace trx
