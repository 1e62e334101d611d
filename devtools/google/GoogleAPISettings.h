#pragma once
// Who the developers' Google client signs in as and where it sends its requests. None of it is
// built into the game or shipped in its data: the service-account key can edit the store
// listing, so the values come from the environment or the tool's options of each run, and the
// client refuses to sign in while they are missing.
//
// Environment variables (the tool's options override them):
//   SNORVY_GOOGLE_CLIENT_EMAIL    the service account's e-mail address
//   SNORVY_GOOGLE_SCOPE           the OAuth scope to ask for
//   SNORVY_GOOGLE_KEY_FILE        the key file: PKCS#12 (.p12), PEM, or the account's JSON key
//   SNORVY_GOOGLE_CERT_BASE64     or the key file itself as standard base64 text
//   SNORVY_GOOGLE_CERT_PASSWORD   the password of a PKCS#12 or encrypted PEM key
//   SNORVY_GOOGLE_API_URL         the Google APIs base URL, ending in "/"
//   SNORVY_GOOGLE_SHEETS_URL      the Sheets API base URL, ending in "/"

#include <string>

struct GoogleAPISettings {
    std::string clientEmail;
    std::string scope;
    std::string keyFile;
    std::string certBase64;
    std::string certPassword;
    std::string googleGenericAPIHost;
    std::string googleSheetAPIHost;
    double requestTimeoutSeconds = 120;

    static GoogleAPISettings fromEnvironment();

    // "oauth2/v4/token" under the APIs base URL; also the assertion's audience.
    std::string tokenEndpoint() const;
    // What is missing before a token can be asked for, as a sentence; empty when nothing is.
    std::string missingForSignIn() const;
};
