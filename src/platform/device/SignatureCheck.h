#pragma once

#include <QString>

// Checks that a downloaded program carries a valid code signature issued to the expected publisher
// before anything runs it. On Windows this is the system's Authenticode verification followed by a
// comparison of the signer's name; where the platform offers no such check the answer is always
// "not verified", so that nothing downloaded is ever started unchecked.
class SignatureCheck {
 public:
  // True only when `filePath` is validly signed and the signer's name equals `expectedPublisher`.
  // An empty publisher never matches. `reason`, when given, receives why the check failed.
  static bool verify(const QString& filePath, const QString& expectedPublisher, QString* reason = nullptr);

  // Whether this platform can verify signatures at all.
  static bool isSupported();
};
