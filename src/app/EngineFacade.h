#pragma once

#include "framework/mvc/NBFacade.h"

namespace Nimbus {

/// The engine's module: the key and pointer bindings once the engine has started, and the window sounds. The scene
/// commands join it with their module.
class EngineFacade final : public NBFacade {
public:
    void Startup() override;
};

/// Starts the boot: binds `LoadResCommand` to "updateEnd" for one dispatch, and dispatches it.
class LoadFacade final : public NBFacade {
public:
    void Startup() override;
};

/// Nothing binds it.
class LoadRecCompleteComand final : public Command {};

/// The boot's model. The client uses none of it.
class LoadModel final : public NBActor {
public:
    // A fixed type, since a script may store any number in `CurLoadOrder`.
    enum LoadOrder : int {
        LoadOrder_LoadNone,
        LoadOrder_LoadLang,
        LoadOrder_LoadResConfig,
        LoadOrder_LoadDBConfig,
        LoadOrder_Num
    };

    static float GetLoadingProgress1() { return 0; }
    /// The language file of that name under the resource root.
    static std::string GetLanguageUrl(const std::string& name);
    /// The resource root without its last two folders, then "/Shared/".
    static std::string GetShareResPath();

    std::string fontName;
    bool LoadInitFile1Done = false;
    bool LoadInitFile2Done = false;
    LoadOrder CurLoadOrder = LoadOrder_LoadNone;
};

} // namespace Nimbus
