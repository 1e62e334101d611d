#pragma once
// Puts the developers' sheet reader behind the foundation's spreadsheet requests
// (GoogleDocRequester), which sits below the developer tools and cannot reach them itself.

class GoogleDocReaderInstaller {
public:
    static void install();
    static void uninstall();
};
