/*
 * Checks at the start whether the main expansion file is present and whole; if not, downloads it,
 * puts it in place and relaunches the game. WhenCreated begins fetching the link, which sets
 * m_GetUrlDone, and then the size for the progress text. CheckFile sets pathSave and NameFile, and
 * then ends, starts the download or shows m_nonetwork. RetryDownload leads back to the same
 * StartDownload, and Install decides whether what came is kept.
 */
#include "services/startup/download_obb_file.h"

#include <charconv>

#include "game/loadingscene.h"
#include "platform/content/packs.h"
#include "platform/device/android_bridge.h"
#include "platform/device/device.h"
#include "platform/math/number_text.h"
#include "platform/net/http.h"
#include "platform/render/immediate.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace fb {
namespace {

constexpr std::size_t kLongestLink = 8 << 10;

AndroidObject Activity() {
  return AndroidObject::Class(AndroidObject::kPlayerClass).Get<AndroidObject>("currentActivity");
}

// Divides by 1024 twice and keeps two decimals: 1,572,864 bytes give "1.50".
std::string Megabytes(std::int64_t bytes) { return FixedText(static_cast<double>(bytes) / 1024 / 1024, 2); }

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // For "  ab\n" the first kept position is 2 and the last is 3, so the length is 3 + 1 - 2 = 2.
  // Text of blanks alone gives an empty string.
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

void InstallDataObb::Describe(Description& d) {
  d.Field("m_StartInstall", m_StartInstall);
  d.Field("m_slider", m_slider);
}

void InstallDataObb::EveryFrame() {
  if (!m_StartInstall) return;
  // The step is per frame, not per second: from 0 the bar passes 0.92 in the 159th frame.
  m_slider->SetValue(m_slider->Value() + 0.0058f);
  // The bar goes on filling after this point, and the exchange keeps LeadTo from being called
  // again.
  if (m_slider->Value() > 0.92f && !std::exchange(m_loadingScene, true)) Loadingscene::LeadTo(kMenuScene);
}

bool DownloadObbFile::RunningOnAndroid() { return AndroidObject::Class("android.os.Build").IsReachable(); }

void DownloadObbFile::populateOBBData() {
  // A version of 0 means not asked yet. The answers are static, so later calls and other instances
  // reuse them.
  if (obb_version != 0) return;
  obb_package = Activity().Call<std::string>("getPackageName");
  const auto manager = Activity().Call<AndroidObject>("getPackageManager");
  obb_version = manager.Call<AndroidObject>("getPackageInfo", obb_package, 0).Get<int>("versionCode");
}

std::optional<std::string> DownloadObbFile::GetExpansionFilePath() {
  populateOBBData();
  const AndroidObject environment = AndroidObject::Class("android.os.Environment");
  if (environment.Call<std::string>("getExternalStorageState") != "mounted") return std::nullopt;
  const auto storage =
      environment.Call<AndroidObject>("getExternalStorageDirectory").Call<std::string>("getPath");
  return fmt::format("{0}/{1}/{2}", storage, "Android/obb", obb_package);
}

std::string DownloadObbFile::GetNameFile() {
  populateOBBData();
  // Must build the same name as FindFile does for "main", or a finished download would not be
  // found at the next start. Version 12 of com.example.game gives main.12.com.example.game.obb.
  return fmt::format("main.{0}.{1}.obb", obb_version, obb_package);
}

std::optional<std::string> DownloadObbFile::FindFile(const std::string& folder, const char* kind) {
  populateOBBData();
  const std::string path = fmt::format("{}/{}.{}.{}.obb", folder, kind, obb_version, obb_package);
  return Files::Exists(path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> DownloadObbFile::GetMainOBBPath(const std::string& folder) {
  return FindFile(folder, "main");
}
std::optional<std::string> DownloadObbFile::GetPatchOBBPath(const std::string& folder) {
  return FindFile(folder, "patch");
}

void DownloadObbFile::resetPath() {
  AndroidObject::Class(AndroidObject::kRestartClass).Call<void>("launch", Activity());
}

void DownloadObbFile::Describe(Description& d) {
  d.Field("m_NameSceneNext", m_NameSceneNext);
  d.Field("m_SliderDownload", m_SliderDownload);
  d.Field("m_txtProcessFile", m_txtProcessFile);
  d.Field("m_DownloadFaile", m_DownloadFaile);
  d.Field("m_nonetwork", m_nonetwork);
  d.Field("m_GroupDownloadFileObb", m_GroupDownloadFileObb);
  d.Field("m_InstallData", m_InstallData);
  d.Field("m_UrltxtObb", m_UrltxtObb);
  d.Field("m_UrltxtGetsize", m_UrltxtGetsize);
  d.Method("RetryDownload", this, &DownloadObbFile::RetryDownload);
  d.Method("__loadMainLevel", this, &DownloadObbFile::__loadMainLevel);
}

void DownloadObbFile::WhenCreated() {
  for (const char* key : {kStatusKey, kEverDownloadedKey}) {
    // Only a missing key gets a default; values from earlier runs stay.
    if (!Settings::Has(key)) Settings::SetInt(key, 0);
  }
  Run(GetLinkFileObb());
}

Sequence DownloadObbFile::GetLinkFileObb() {
  if (m_UrltxtObb.empty()) co_return;
  const HttpRequest request = HttpRequest::Get(m_UrltxtObb, kLongestLink);
  co_await Completion(request);
  // A text file often ends with a line break, which must not become part of the address.
  const std::string link = Trimmed(request.Body());
  // The scheme test also turns away an empty body.
  if (!request.Error().empty() || !(link.starts_with("http://") || link.starts_with("https://"))) {
    Log::Error("ERROR: {}",
               request.Error().empty() ? "The download link is neither http nor https" : request.Error());
    co_return;
  }
  m_URL = link;
  m_GetUrlDone = true;
  // Runs on its own because the size is only shown to the player; the download does not wait for
  // it.
  Run(GetFileSize(m_UrltxtGetsize));
}

Sequence DownloadObbFile::GetFileSize(std::string address) {
  if (address.empty()) co_return;
  const HttpRequest request = HttpRequest::Head(address);
  co_await Completion(request);
  const std::string length = request.Error().empty() ? request.Header("Content-Length") : "";
  std::int64_t bytes = 0;
  // An empty or non-numeric header fails here and leaves m_SizeFileObb as it was. 52,428,800 bytes
  // become "50.00MB".
  if (std::from_chars(length.data(), length.data() + length.size(), bytes).ec == std::errc{})
    m_SizeFileObb = Megabytes(bytes) + "MB";
}

Sequence DownloadObbFile::CheckFile() {
  // Gives the link request begun in WhenCreated a second to finish. If the link is not there by
  // then, the player sees m_nonetwork and can retry.
  co_await Seconds(1);
  pathSave = GetExpansionFilePath().value_or("");
  NameFile = GetNameFile();
  // An empty path stands for storage that is not mounted. DrawImmediate then shows its label, and
  // no download starts.
  storageMissing_ = pathSave.empty();
  const std::optional<std::string> file = storageMissing_ ? std::nullopt : GetMainOBBPath(pathSave);
  // A download takes the file's place only when it is whole, so a file that opens can always be trusted.
  const bool whole = file && Packs::IsPack(*file);
  Settings::SetInt(kStatusKey, whole ? 1 : 0);
  if (whole || storageMissing_) co_return;
  if (m_GetUrlDone) {
    StartDownload();
  } else {
    Log::Error("Sever Busy !!");
    m_nonetwork->SetActive(true);
  }
}

void DownloadObbFile::DrawImmediate() {
  if (storageMissing_)
    Immediate::Label({10, 10, static_cast<float>(Screen::Width() - 10), 20},
                     "External storage is not available!");
}

void DownloadObbFile::RetryDownload() {
  StopSequences("Retry");
  Run(RetryWithLink(), "Retry");
}

Sequence DownloadObbFile::RetryWithLink() {
  if (!m_GetUrlDone) co_await GetLinkFileObb();
  // Tested again because the fetch just awaited may have failed; then the panels stay as they are.
  if (m_GetUrlDone) StartDownload();
}

void DownloadObbFile::StartDownload() {
  m_nonetwork->SetActive(false);
  m_DownloadFaile->SetActive(false);
  m_GroupDownloadFileObb->SetActive(true);
  m_StartDownload = true;
  Settings::SetInt(kStatusKey, 0);
  Settings::SetInt(kEverDownloadedKey, 1);
  // Stopping the earlier sequence first leaves one download at a time, since all of them write to
  // the same temporary file.
  StopSequences("Download");
  Run(DownloadFileObb(), "Download");
}

Sequence DownloadObbFile::DownloadFileObb() {
  // A download that has just been stopped removes its file once a frame has ended.
  co_await EndOfFrame();
  co_await NextFrame();
  // The temporary file lies in the folder of the final one, so a rename can put it in place
  // without copying.
  const std::string path = pathSave + '/' + NameFile, download = path + ".download";
  std::error_code ignored;
  // The error code keeps this call from throwing inside the sequence; a folder that already exists
  // is no error.
  std::filesystem::create_directories(pathSave, ignored);
  const HttpRequest request = HttpRequest::Download(m_URL, download);
  while (!request.IsDone()) {
    m_SliderDownload->Object().SetActive(true);
    m_SliderDownload->SetValue(request.Progress());
    Log::Info("{}", request.Status());
    m_txtProcessFile->text = Megabytes(request.DownloadedBytes()) + '/' + m_SizeFileObb;
    co_await NextFrame();
  }
  Install(download, path, request.Error());
}

void DownloadObbFile::Install(const std::string& download, const std::string& path, std::string error) {
  // Each step runs only while the error is empty, so the first failure is the one logged, and a
  // file that is no pack never replaces the one in place.
  if (error.empty() && !Packs::IsPack(download)) error = "What came is not the expansion file";
  if (error.empty() && std::rename(download.c_str(), path.c_str()) != 0)
    error = "The file cannot be put in its place";
  m_GroupDownloadFileObb->SetActive(false);
  if (error.empty()) {
    Settings::SetInt(kStatusKey, 1);
    return resetPath();
  }
  // Clears away a partial or unusable download. When nothing was written, the call merely fails.
  std::remove(download.c_str());
  Log::Error("ERROR: {}", error);
  m_DownloadFaile->SetActive(true);
}

void DownloadObbFile::__loadMainLevel(const std::string&) {
  // The bar does not move until m_StartInstall is set, so both lines are needed.
  m_InstallData->Object().SetActive(true);
  m_InstallData->m_StartInstall = true;
}

}  // namespace fb
