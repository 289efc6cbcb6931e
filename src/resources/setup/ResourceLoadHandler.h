#pragma once

#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

/// Prepares resource loading once the client has updated itself. Main thread only.
namespace ResourceLoadHandler {

/// The whole set-up. It goes on over the following frames, until `IsLoadDone`.
void LoadResource();
/// Stays false when a manifest other than the UI's is missing or damaged.
bool IsLoadDone();
/// Every resource list has been read or given up; a manager that is not initialised then never will be.
bool AreListsRead();
/// A list other than the UI's could not be read, so `IsLoadDone` never comes.
bool IsLoadFailed();
Routine InitResourceConfigs();

/// With `remove`, the names that the clean-up of old bundles needs are kept.
Routine LoadUIResResource(bool remove);
Routine LoadPrefabResource(bool remove);
Routine LoadLanResource(bool remove);
Routine LoadAudioResource(bool remove);
Routine LoadAnimationResource(bool remove);
Routine LoadSceneResource(bool remove);
/// A manifest in the writable folder wins over the package's.
Routine LoadABResourceXml(std::string path, ResourceManagerPtr mgr, std::string type, bool remove);

/// Queues what the preload table lists.
Routine PreLoadResource();

bool OnCompareVersionAndDownLoad(std::string url, bool callLoad, bool isPassivedowanload, std::uint32_t assetID);
AssetPtr LoadResInEdit(std::string url);

} // namespace ResourceLoadHandler

/// Keeps the downloaded bundles in step with the manifests.
namespace VersionResourceHandler {

/// Carries a bundle over from its previous name, if the update asked for that.
void ResRenameEx(std::string dicPath, std::string newName, std::string oldName);
/// Deletes the bundles that no manifest lists, below the writable resource folder if `dirPath` is empty. The manifests
/// must have been read with `remove`.
Routine E_DeleteOldResFile(std::string dirPath);

} // namespace VersionResourceHandler
} // namespace Nimbus
