/*
 * Joins the build's store host with a package id or the developer id to form web page links.
 */
#include "state/GameConstants.h"

namespace tv {

std::string GameConstantValues::DetailsPage(const std::string& packageId) {
    return std::string("https://") + TV_STORE_HOST + "/store/apps/details?id=" + packageId;
}

std::string GameConstantValues::DeveloperPage() {
    return std::string("https://") + TV_STORE_HOST + "/store/apps/developer?id=" + TV_DEVELOPER_ID;
}

} // namespace tv
