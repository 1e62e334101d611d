/*
 * Builds a P-256 key and a certificate in memory, then serves whatever handlers a test puts on
 * routes() from a background thread. Set the handlers, call start(), and only then ask for url(),
 * because the port is chosen while binding. trust() may come before or after start(), since it
 * needs only the certificate.
 */
#pragma once
// An https server on 127.0.0.1 with a certificate made for the occasion (self-signed, for the
// address 127.0.0.1). Nobody vouches for it unless a test trusts it: trust() writes it as the
// HTTP client's authority file, and the destructor takes that back.

#include "platform/net/HttpRequest.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class TlsServer {
public:
    TlsServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // X.509 counts versions from zero, so 2 means version 3, the one that allows the
        // extensions added below.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Valid from a minute ago until an hour from now, so a check made in the same second
        // doesn't find it not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert_, name);
        addExtension(NID_subject_alt_name, "IP:127.0.0.1");
        // CA:TRUE lets the certificate act as its own authority once trust() hands it to the
        // client.
        addExtension(NID_basic_constraints, "critical,CA:TRUE");
        // Signing comes last because the signature covers the names, dates, key and extensions set
        // above; changing one afterwards would invalidate it.
        X509_sign(cert_, key_, EVP_sha256());
        server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
        server_->set_keep_alive_max_count(1);
    }
    ~TlsServer() {
        // The thread must be joined before the server it runs in is destroyed.
        stop();
        server_.reset();
        X509_free(cert_);
        EVP_PKEY_free(key_);
        if (!trustedFile_.empty()) {
            platform::HttpRequest::setCertificateAuthorityFile("");
            std::error_code ignored;
            std::filesystem::remove(trustedFile_, ignored);
        }
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    httplib::SSLServer& routes() { return *server_; }

    // Call after the routes are set.
    void start() {
        // Binding here rather than on the thread means port_ is known when start() returns.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stop() {
        // Makes a second call, or one without start(), harmless; the destructor relies on this.
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    // Makes the HTTP client trust this server's certificate (and only it) until the server goes.
    void trust(const std::string& pemFile) {
        std::FILE* out = std::fopen(pemFile.c_str(), "w");
        // trustedFile_ stays empty here, so the destructor leaves the client's authority setting
        // alone.
        if (out == nullptr) return;
        PEM_write_X509(out, cert_);
        std::fclose(out);
        trustedFile_ = pemFile;
        platform::HttpRequest::setCertificateAuthorityFile(pemFile);
    }

    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void addExtension(int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        // The certificate is passed as both issuer and subject because it signs itself.
        X509V3_set_ctx(&context, cert_, cert_, nullptr, nullptr, 0);
        if (X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value)) {
            // OpenSSL adds a copy at the end of the list, so the extension made here is still ours
            // to free.
            X509_add_ext(cert_, extension, -1);
            X509_EXTENSION_free(extension);
        }
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::string trustedFile_;
};

} // namespace testsupport
