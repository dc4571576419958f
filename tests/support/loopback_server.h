#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A real web server on a free port of the loopback address, which answers every request with one handler. The
// handler runs on a thread of the server's.
class LoopbackServer final {
 public:
  explicit LoopbackServer(httplib::Server::Handler handler);
  // Speaks HTTPS with a new certificate that nobody trusts, and writes that certificate to the file.
  LoopbackServer(httplib::Server::Handler handler, const std::filesystem::path& certificate_file);
  ~LoopbackServer();

  // Without a "/" at its end.
  const std::string& url() const { return _url; }
  std::vector<httplib::Request> requests() const;

 private:
  void Listen(const std::string& scheme, httplib::Server::Handler handler);

  std::unique_ptr<httplib::Server> _server;
  std::string _url;
  mutable std::mutex _mutex;
  std::vector<httplib::Request> _requests;
  std::thread _thread;
};
