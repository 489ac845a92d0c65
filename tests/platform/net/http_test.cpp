/*
 * Runs a TLS server on this machine with a certificate that it signed itself, and checks that a
 * request to it fails for that reason and brings back no content. The server listens on its own
 * thread while the test runs frames until the request is done.
 */
#include "platform/net/http.h"

#include <httplib.h>

#include <thread>

#include "support/engine_test.h"

namespace fb::test {
namespace {

using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Right in name and date, but vouched for by nobody.
Certificate SelfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // The issuer is the subject itself, which makes the certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key);
  // The signature covers the fields above, so it has to come after they are set.
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

using HttpTest = EngineTest;

TEST_F(HttpTest, AServerThatNobodyVouchesForIsRefused) {
  const PrivateKey key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  httplib::SSLServer server(SelfSigned(key.get()).get(), key.get());
  server.Get("/",
             [](const auto&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
  // The system picks a free port. Binding comes before the thread and the request, as both need
  // the port to exist.
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::jthread listener([&] { server.listen_after_bind(); });
  const HttpRequest request = HttpRequest::Get(fmt::format("127.0.0.1:{}/", port), 100);
  while (!request.IsDone()) RunFrames();
  // Without this the listener would not return, and the jthread's destructor would wait for it for
  // ever.
  server.stop();
  EXPECT_TRUE(request.IsNetworkError());
  // A timeout or a refused connection is a network error too; only the text shows that the
  // certificate was the reason.
  EXPECT_NE(request.Error().find("certificate"), std::string::npos) << request.Error();
  EXPECT_EQ(request.Body(), "");
}

}  // namespace
}  // namespace fb::test
