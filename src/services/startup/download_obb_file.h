#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace fb {

class Slider;
class Text;

/// A bar that fills by itself and then leads to the menu.
class InstallDataObb : public Component {
 public:
  void Describe(Description& d) override;
  void EveryFrame() override;

  bool m_StartInstall = false;
  Ref<Slider> m_slider;
  bool m_loadingScene = false;
  bool _downdObb = false;
};

/// Makes sure that the expansion file is there; when it is not, fetches it and restarts the game.
class DownloadObbFile : public Component {
 public:
  /// 1 while the main file is there and whole.
  static constexpr const char* kStatusKey = "DownloadFileObbStatus";
  /// 1 once the game has started a download of its own.
  static constexpr const char* kEverDownloadedKey = "CheckObb";

  static bool RunningOnAndroid();
  /// Nothing while the storage is not mounted.
  static std::optional<std::string> GetExpansionFilePath();
  static std::string GetNameFile();
  /// Each gives the path when that file is in the folder.
  static std::optional<std::string> GetMainOBBPath(const std::string& folder);
  static std::optional<std::string> GetPatchOBBPath(const std::string& folder);
  static void resetPath();

  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override { Run(CheckFile()); }
  void DrawImmediate() override;

  void RetryDownload();
  void __loadMainLevel(const std::string& /*ignored*/);

  std::string m_NameSceneNext;
  Ref<Slider> m_SliderDownload;
  Ref<Text> m_txtProcessFile;
  std::string pathSave;
  std::string m_SizeFileObb;
  Ref<SceneObject> m_DownloadFaile;
  Ref<SceneObject> m_nonetwork;
  Ref<SceneObject> m_GroupDownloadFileObb;
  Ref<InstallDataObb> m_InstallData;
  /// A text file whose body is the download link; empty asks nobody.
  std::string m_UrltxtObb;
  /// Answers a HEAD request with the file's size.
  std::string m_UrltxtGetsize;
  std::string m_URL;
  std::string NameFile = "tesst";
  bool m_StartDownload = false;
  bool m_GetUrlDone = false;
  std::string expPath;
  bool _HaveInternet = false;
  int count = 0;

 private:
  static void populateOBBData();
  static std::optional<std::string> FindFile(const std::string& folder, const char* kind);

  Sequence GetLinkFileObb();
  Sequence GetFileSize(std::string address);
  Sequence CheckFile();
  Sequence RetryWithLink();
  Sequence DownloadFileObb();
  void StartDownload();
  void Install(const std::string& download, const std::string& path, std::string error);

  static inline std::string obb_package;
  static inline int obb_version = 0;

  bool storageMissing_ = false;
};

}  // namespace fb
