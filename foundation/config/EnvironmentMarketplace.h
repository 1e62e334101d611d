#pragma once
// The store the build is for; read from the configuration key kMarketplaceForLinkingKey.

enum class EnvironmentMarketplace { iOS = 0, tvOS = 1, GooglePlay = 2, Amazon = 3, Unknown = 4 };
