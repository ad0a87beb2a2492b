/*
 * Checks a file's signature in two stages: Windows must first accept the signature and its
 * certificate chain, and only then is the signer's name compared with the expected publisher. The
 * name comes from state that WinVerifyTrust holds between a verify call and a close call, so it is
 * read between the two. Each refusal passes through `failWith`, which pairs false with a reason.
 */
#include "platform/device/SignatureCheck.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
// clang-format off
#include <windows.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
// clang-format on
#pragma comment(lib, "wintrust")
#pragma comment(lib, "crypt32")
#endif

namespace {

bool failWith(QString* reason, const QString& text) {
  if (reason) *reason = text;
  return false;
}

#ifdef Q_OS_WIN

// Name of the certificate that signed the file whose verification state is `stateData`.
QString signerName(HANDLE stateData) {
  // These pointers belong to the verification state and die when it is closed; the name is
  // therefore returned as a copy.
  CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(stateData);
  if (!provider) return {};
  CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
  if (!signer || signer->csCertChain == 0 || !signer->pasCertChain || !signer->pasCertChain[0].pCert) return {};
  PCCERT_CONTEXT cert = signer->pasCertChain[0].pCert;
  // The length counts the closing null: 1 means no name, while a five-letter name gives 6 and is
  // cut back to 5 after the second call.
  const DWORD length = CertGetNameStringW(cert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0);
  if (length <= 1) return {};
  std::wstring name(length, L'\0');
  CertGetNameStringW(cert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name.data(), length);
  name.resize(length - 1);
  return QString::fromStdWString(name);
}

bool verifyOnWindows(const QString& filePath, const QString& expectedPublisher, QString* reason) {
  // Must outlive both WinVerifyTrust calls, since `file` only points into it.
  const std::wstring path = QFileInfo(filePath).absoluteFilePath().toStdWString();
  WINTRUST_FILE_INFO file = {};
  file.cbStruct = sizeof(file);
  file.pcwszFilePath = path.c_str();

  WINTRUST_DATA data = {};
  data.cbStruct = sizeof(data);
  data.dwUIChoice = WTD_UI_NONE;
  data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
  data.dwUnionChoice = WTD_CHOICE_FILE;
  data.pFile = &file;
  data.dwStateAction = WTD_STATEACTION_VERIFY;
  data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN;

  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
  QString signer;
  if (status == ERROR_SUCCESS) signer = signerName(data.hWVTStateData);
  // The state is closed after a failed verification too, or it would leak; `status` keeps the
  // first call's answer.
  data.dwStateAction = WTD_STATEACTION_CLOSE;
  WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);

  if (status != ERROR_SUCCESS)
    return failWith(reason, QStringLiteral("the signature is missing or not trusted (0x%1)")
                                .arg(static_cast<quint32>(status), 8, 16, QLatin1Char('0')));
  // Exact, case-sensitive match. An unreadable name arrives empty and cannot match, because
  // `verify` has already refused a blank publisher.
  if (signer != expectedPublisher)
    return failWith(reason, QStringLiteral("signed by \"%1\", not by the expected publisher").arg(signer));
  return true;
}

#endif

}  // namespace

bool SignatureCheck::isSupported() {
#ifdef Q_OS_WIN
  return true;
#else
  return false;
#endif
}

bool SignatureCheck::verify(const QString& filePath, const QString& expectedPublisher, QString* reason) {
  if (expectedPublisher.trimmed().isEmpty()) return failWith(reason, QStringLiteral("no publisher is configured"));
  if (!QFileInfo(filePath).isFile()) return failWith(reason, QStringLiteral("the file does not exist"));
#ifdef Q_OS_WIN
  return verifyOnWindows(filePath, expectedPublisher, reason);
#else
  return failWith(reason, QStringLiteral("this platform offers no code-signature verification"));
#endif
}
