#pragma once

#include <QString>
#include <string>

namespace tempirel::window {

// The host of the maker's web site, set by the build (TEMPIREL_WEB_SITE_HOST).
QString WebSiteHost();

// The about text: two paragraphs, the second ending with the web site host.
std::string aboutText();

} // namespace tempirel::window
