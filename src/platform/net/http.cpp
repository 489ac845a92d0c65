/*
 * Runs HTTP transfers on one shared curl multi handle; they are added on construction and move
 * forward when Http::Poll is called. Each Transfer gathers its answer in memory or in a file, and
 * Finish closes it, whether called from Poll, after a file that would not open, or by the
 * destructor. Curl keeps the Transfer's address, so it lives behind a pointer that stays the same
 * when the request is moved.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

namespace fb {
namespace {

// Raised by the constructor and lowered by Finish, so Poll can return at once when nothing is
// under way.
int openTransfers = 0;

CURLM* Multi() {
  // The comma operator runs curl's global setup before the multi handle is made, once, on first
  // use.
  static const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(
      (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init()), curl_multi_cleanup);
  return multi.get();
}

bool IsSuccess(long status) { return status / 100 == 2; }

void Restrict(CURL* handle) {
  // An address without a scheme is taken as https, and redirects are held to the same two schemes.
  curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "https");
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, Http::stallSeconds);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Together with the limit above, this ends a transfer that stays below one byte per second for
  // that long. Total time has no limit, so a slow but steady download can finish.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, Http::stallSeconds);
  curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 512L * 1024);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request must not wait for a slow name lookup.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
}

}  // namespace

struct HttpRequest::Transfer {
  ~Transfer() {
    // A request dropped midway leaves the multi handle before its own handle is freed, and its
    // partial file is deleted.
    if (!done) Finish(CURLE_ABORTED_BY_CALLBACK);
    curl_easy_cleanup(handle);
  }

  static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, Transfer* self) {
    self->received += static_cast<std::int64_t>(count);
    if (self->file) return std::fwrite(bytes, 1, count, self->file.get());
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR. With a limit of 100
    // and 90 bytes held, a piece of 20 is refused whole.
    if (self->body.size() + count > self->byteLimit) return 0;
    self->body.append(bytes, count);
    return count;
  }

  void Finish(CURLcode code) {
    curl_multi_remove_handle(Multi(), handle);
    --openTransfers;
    // The status must be read before Succeeded is asked below.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    done = true;
    result = code;
    if (!file) return;
    // A download counts only once its bytes are flushed to disk; a failure here turns success into
    // a write error.
    if (Succeeded() && (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0))
      result = CURLE_WRITE_ERROR;
    file.reset();
    // Any failure, an HTTP status outside 2xx included, removes the file, so no partial download
    // or error page stays under that path.
    if (!Succeeded()) unlink(path.c_str());
  }

  bool Succeeded() const { return result == CURLE_OK && IsSuccess(status); }

  CURL* handle = curl_easy_init();
  bool done = false;
  CURLcode result = CURLE_OK;
  long status = 0;
  std::string body;
  std::size_t byteLimit = 0;
  std::int64_t received = 0;
  std::filesystem::path path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
};

HttpRequest::HttpRequest(const std::string& address) {
  // Comes before the Transfer, whose easy handle needs the global setup done in Multi.
  CURLM* multi = Multi();
  transfer_ = std::make_unique<Transfer>();
  CURL* handle = transfer_->handle;
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  Restrict(handle);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Transfer::Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer_.get());
  // Lets Poll find the Transfer again from the bare handle in curl's message.
  curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer_.get());
  curl_multi_add_handle(multi, handle);
  ++openTransfers;
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& address, std::size_t byteLimit) {
  HttpRequest request(address);
  request.transfer_->byteLimit = byteLimit;
  return request;
}

HttpRequest HttpRequest::Head(const std::string& address) {
  HttpRequest request(address);
  curl_easy_setopt(request.transfer_->handle, CURLOPT_NOBODY, 1L);
  return request;
}

HttpRequest HttpRequest::Download(const std::string& address, const std::filesystem::path& file) {
  HttpRequest request(address);
  Transfer& transfer = *request.transfer_;
  transfer.path = file;
  transfer.file.reset(std::fopen(file.c_str(), "wbe"));
  // The transfer is already counted and added, so Finish takes it back out; the caller gets a
  // request that is done and failed.
  if (!transfer.file) transfer.Finish(CURLE_WRITE_ERROR);
  return request;
}

bool HttpRequest::IsDone() const { return transfer_->done; }
bool HttpRequest::IsNetworkError() const { return transfer_->result != CURLE_OK; }
const std::string& HttpRequest::Body() const { return transfer_->body; }
std::int64_t HttpRequest::DownloadedBytes() const { return transfer_->received; }

long HttpRequest::Status() const {
  // Asks curl anew, so the status can be read while the body is still arriving.
  curl_easy_getinfo(transfer_->handle, CURLINFO_RESPONSE_CODE, &transfer_->status);
  return transfer_->status;
}

std::string HttpRequest::Error() const {
  // Without a path the answer went to memory, where a write error means that the byte limit was
  // passed.
  if (transfer_->result == CURLE_WRITE_ERROR && transfer_->path.empty()) return "The answer is too large";
  if (IsNetworkError()) return curl_easy_strerror(transfer_->result);
  return IsDone() && !IsSuccess(Status()) ? fmt::format("HTTP status {}", Status()) : "";
}

std::string HttpRequest::Header(const char* name) const {
  curl_header* header = nullptr;
  // The -1 picks the last response, so after redirects the header is that of the final address.
  return curl_easy_header(transfer_->handle, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value
                                                                                              : "";
}

float HttpRequest::Progress() const {
  curl_off_t size = 0;
  curl_easy_getinfo(transfer_->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // Curl gives -1 for an unknown length, and progress then stays 0.
  return size > 0 ? static_cast<float>(DownloadedBytes()) / static_cast<float>(size) : 0;
}

// Holds only a reference, so the request must outlive this sequence.
Sequence Completion(const HttpRequest& request) {
  while (!request.IsDone()) co_await NextFrame();
}

void Http::Poll() {
  if (openTransfers == 0) return;
  int count = 0;
  // Does what can be done now and returns without waiting for the network.
  curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
    HttpRequest::Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value because removing the handle inside Finish invalidates the
    // message.
    transfer->Finish(message->data.result);
  }
}

}  // namespace fb
