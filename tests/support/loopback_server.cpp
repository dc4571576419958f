/*
 * Runs an httplib server on a thread of its own, over plain HTTP or over HTTPS with a certificate
 * made on the spot. Both constructors end in Listen, which registers the handler, binds a port,
 * starts the thread and waits until the server runs. Requests are noted on the server's side and
 * read by the test, so the list is shared under the mutex.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <openssl/pem.h>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Subject and issuer are the same name, and the key signs its own certificate. It is valid from an
// hour ago to an hour ahead.
Certificate SelfSigned(const Key& key) {
  Certificate certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signed last, because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return certificate;
}

}  // namespace

LoopbackServer::LoopbackServer(httplib::Server::Handler handler)
    : _server(std::make_unique<httplib::Server>()) {
  Listen("http", std::move(handler));
}

LoopbackServer::LoopbackServer(httplib::Server::Handler handler,
                               const std::filesystem::path& certificate_file) {
  const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const Certificate certificate = SelfSigned(key);
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificate_file.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  _server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
  Listen("https", std::move(handler));
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes the listening call return, without which the join would wait forever. The
  // thread must be over before the members it uses are destroyed.
  _server->stop();
  _thread.join();
}

std::vector<httplib::Request> LoopbackServer::requests() const {
  const std::scoped_lock lock(_mutex);
  return _requests;
}

void LoopbackServer::Listen(const std::string& scheme, httplib::Server::Handler handler) {
  const auto note_and_answer = [this, handler](const httplib::Request& request, httplib::Response& response) {
    {
      // The lock is given up before the handler runs, so a handler may itself call requests(). A
      // request is noted before it is answered: a client that has its reply finds it in the list.
      const std::scoped_lock lock(_mutex);
      _requests.push_back(request);
    }
    handler(request, response);
  };
  _server->Get(".*", note_and_answer).Post(".*", note_and_answer);
  // Binding comes before the thread starts, since the system picks the port and the URL needs its
  // number.
  _url = fmt::format("{}://127.0.0.1:{}", scheme, _server->bind_to_any_port("127.0.0.1"));
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // A server that is stopped before it runs would never end.
  while (!_server->is_running()) std::this_thread::yield();
}
