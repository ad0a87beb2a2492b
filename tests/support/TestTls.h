#pragma once

#include <QString>

// TLS certificates made at test time with the openssl program (never committed): an authority of
// the tests' own, which nothing trusts unless told to, and two server certificates it signed.
namespace testtls {

struct Files {
  QString authority;         // the authority's certificate (PEM): the file to trust it by
  QString certificate;       // a server certificate for 127.0.0.1 and localhost
  QString key;               // its private key
  QString otherCertificate;  // a server certificate for other.invalid only
  QString otherKey;
};

// Made once per process into the test temporary root; empty paths when openssl is missing or fails
// (the reason is printed).
const Files& files();

}  // namespace testtls
