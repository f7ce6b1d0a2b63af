#pragma once
// A key and a self-signed certificate made at run time, for the test peer and the tests that
// check what the client trusts.
#include <string>
#include <vector>

struct CTestCert {
    std::string certPem;
    std::string keyPem;

    // An EC P-256 key and a certificate valid from an hour ago for a day, naming the given
    // DNS names and IP addresses. Throws std::runtime_error when OpenSSL fails.
    static CTestCert Make(const std::vector<std::string>& dnsNames = {"localhost"},
                          const std::vector<std::string>& ipAddresses = {"127.0.0.1"});

    // Writes the certificate to a fresh file in the temporary folder; returns its path.
    std::string WriteCertFile() const;
};
