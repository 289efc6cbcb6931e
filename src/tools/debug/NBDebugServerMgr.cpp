/*
 * Runs a start-up dialogue as a chain of coroutines: fetch a list, build a window with a button
 * per usable entry, then wait frame by frame until the user confirms or the window is gone, and
 * load the platform configuration. A click starts a download that fills the input field;
 * confirming writes the field's text to disk and ends the wait. Clicks and the waiting coroutine
 * meet only through members. Without a host, a list or a complete window the chain ends early and
 * loads nothing.
 */
#include "tools/debug/NBDebugServerMgr.h"

#include "base/Files.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Template.h"
#include "platform/web/WebRequest.h"
#include "platform/widgets/layout/Layout.h"
#include "platform/widgets/layout/LayoutGroups.h"
#include "tools/debug/PickerTexts.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/controls/NBText.h"

#include <filesystem>
#include <system_error>

namespace Nimbus {

namespace {

constexpr char ListPath[] = "List";
constexpr char SurePath[] = "List/Sure";
constexpr char ContentPath[] = "List/Viewport/Content";
constexpr char ItemPath[] = "List/Viewport/Item";
constexpr char InputPath[] = "TextList/Viewport/Content/NBText";
constexpr char GridPath[] = "TextList/Viewport/Content";
constexpr char LabelName[] = "NBText";

std::string ConfigFolder() {
    return PathHelper::persistentDataPathResource() + "/config/system/";
}

// An empty host stays empty, so that `GetPlatformCfgList` can still tell that none is set; "files"
// becomes "files/".
std::string WithSlash(std::string host) {
    if (!host.empty() && !host.ends_with('/')) {
        host += '/';
    }
    return host;
}

Entity* FindPart(Entity& window, const char* path) {
    Entity* part = window.FindChild(path);
    if (!part) {
        Log::Write(LogLevel::ERROR, "{0} has no \"{1}\"", NBDebugServerMgr::TemplateName, path);
    }
    return part;
}

} // namespace

NBDebugServerMgr::NBDebugServerMgr() : m_ToDir(ConfigFolder()) {}

Routine NBDebugServerMgr::Init(Ref<Entity> parent) {
    m_ToDir = ConfigFolder();
    // The closing slash matters, because the list name and the entries' paths are later appended
    // without one.
    c_platformCfgListHost = WithSlash(PlatformConfig::instance().PlatformCfgListHost);
    co_await GetPlatformCfgList(parent);
}

Routine NBDebugServerMgr::GetPlatformCfgList(Ref<Entity> parent) {
    // Taken before the first wait. Afterwards this object may be gone, so the token has to be
    // asked before any member is touched.
    const Life life = GetLife();
    if (c_platformCfgListHost.empty()) {
        Log::Write(LogLevel::ERROR, "GetPlatformCfgList.error no PlatformCfgListHost is set");
        co_return;
    }
    HttpRequest request{.url = c_platformCfgListHost + c_ListName, .timeout = ListTimeLimit, .maxBytes = ListMaxBytes};
    const std::shared_ptr<WebRequest> list = WebRequest::Send(std::move(request));
    while (!list->IsDone()) {
        co_await NextFrame();
    }
    if (!*life) {
        co_return;
    }
    if (!list->Error().empty()) {
        Log::Write(LogLevel::ERROR, "GetPlatformCfgList.error {0}", list->Error());
        co_return;
    }
    co_await CreateConfigWindow(PickerTexts::SplitLines(list->Bytes()), parent);
}

Routine NBDebugServerMgr::CreateConfigWindow(std::vector<std::string> entries, Ref<Entity> parent) {
    const Life life = GetLife();
    // What an earlier window left behind is reset, so that confirming without a click stores under
    // the default file name.
    m_WaitInput = true;
    m_download = DownloadState::None;
    m_CurChooseAbsolutePath.reset();
    const std::shared_ptr<Template> view = BuiltIn::Load<Template>(TemplateName);
    if (!view) {
        Log::Write(LogLevel::ERROR, "Can not load {0}", TemplateName);
        m_WaitInput = false;
        co_return;
    }
    // The parent may have been destroyed while the list was loading; the window is then created
    // without one.
    Entity& window = view->Instantiate(parent ? parent.Get() : nullptr);
    m_Obj = &window;
    // An incomplete window is taken down at once, since the user might have no way to confirm it
    // and the wait would go on.
    if (!BindWindow(window, entries)) {
        DestroyObj();
        m_WaitInput = false;
        co_return;
    }
    // Until an entry is clicked the field holds the initial text, which can be edited and
    // confirmed as it is.
    SetCfgText(GetInitCfgText());
    // A window that someone else destroys ends the wait too, or the start-up would wait for ever.
    while (*life && m_WaitInput && m_Obj) {
        co_await NextFrame();
    }
    // The loop also ends when this object is gone, and then the flag below must not be written.
    if (!*life) {
        co_return;
    }
    m_WaitInput = false;
    // Reached after a confirmation and after a lost window alike. `OnSureBtnClick` writes the file
    // before it clears the flag, so a confirmed file is already on disk here.
    co_await PlatformConfig::instance().LoadConfig();
}

bool NBDebugServerMgr::BindWindow(Entity& window, const std::vector<std::string>& entries) {
    // All six parts are looked up before the test, so one run logs every missing part.
    Entity* list = FindPart(window, ListPath);
    Entity* sure = FindPart(window, SurePath);
    Entity* content = FindPart(window, ContentPath);
    Entity* item = FindPart(window, ItemPath);
    Entity* input = FindPart(window, InputPath);
    Entity* grid = FindPart(window, GridPath);
    if (!list || !sure || !content || !item || !input || !grid) {
        return false;
    }
    NBButton* sureButton = sure->GetComponent<NBButton>();
    m_InputField = input->GetComponent<NBInputField>();
    m_GridLayoutGroup = grid->GetComponent<GridGroup>();
    // The grid group is not demanded: without it `SetCfgText` still sets the text and merely
    // leaves the cell size alone.
    if (!sureButton || !m_InputField) {
        Log::Write(LogLevel::ERROR, "{0} lacks its confirm button or its input field", TemplateName);
        return false;
    }
    sureButton->onClickFunc = Action(this, [this] { OnSureBtnClick(); });
    for (const std::string& line : entries) {
        const auto entry = PickerTexts::ParseEntry(line);
        if (!entry) {
            Log::Write(LogLevel::ERROR, "null == configInfos || configInfos.Length < 2");
            continue;
        }
        Entity& button = item->Copy(content);
        // Switched on explicitly, so the item that serves as the pattern may itself be inactive.
        button.SetActive(true);
        if (Entity* label = button.FindChild(LabelName)) {
            if (NBText* text = label->GetComponent<NBText>()) {
                text->SetText(entry->second);
            }
        }
        // The label is shown and the path travels as the button's parameter: the line
        // "a/x.ini:Test" gives a button "Test" that passes "a/x.ini".
        if (NBButton* click = button.GetComponent<NBButton>()) {
            click->SetParamCallFunc(OnClickParam(this, [this](const Value& path) { OnCgfItemClick(path.ToString()); }),
                                    entry->first);
        }
    }
    return true;
}

void NBDebugServerMgr::OnCgfItemClick(const std::string& path) {
    // Kept beyond the download, because `OnSureBtnClick` takes the name of the stored file from
    // it: "files/a/x.ini" is stored as "x.ini".
    m_CurChooseAbsolutePath = c_platformCfgListHost + path;
    CoroutineManager::StartCoroutine(StartDownload(*m_CurChooseAbsolutePath));
}

// The address is taken by value: the coroutine outlives the click that started it, and the next
// click overwrites `m_CurChooseAbsolutePath`.
Routine NBDebugServerMgr::StartDownload(std::string address) {
    const Life life = GetLife();
    // With two quick clicks the first download holds 1 while the member is already 2. When the
    // first one finishes it leaves without a trace, and the state stays Pending until the second
    // is done.
    const std::uint32_t number = ++m_lastDownload;
    m_download = DownloadState::Pending;
    const std::shared_ptr<WebRequest> file =
        WebRequest::Send({.url = std::move(address), .timeout = FileTimeLimit, .maxBytes = FileMaxBytes});
    while (!file->IsDone()) {
        co_await NextFrame();
    }
    // A slower, earlier download must not replace the text of a later click.
    if (!*life || number != m_lastDownload) {
        co_return;
    }
    const bool failed = !file->Error().empty();
    // On failure the field shows the error message, so the state has to record it; otherwise
    // confirming would store that message as a configuration.
    m_download = failed ? DownloadState::Failed : DownloadState::Arrived;
    SetCfgText(failed ? file->Error() : file->Bytes());
}

void NBDebugServerMgr::SetCfgText(const std::string& text) {
    if (!m_InputField) {
        return;
    }
    m_InputField->SetText(text);
    if (!m_GridLayoutGroup) {
        return;
    }
    const Ref<Text>& label = m_InputField->label;
    // The cell keeps its width and takes the height that the text wants, from the label if there
    // is one, else from the field's own layout wish.
    const float height = label ? label->PreferredHeight() : WishOf(m_InputField->GetEntity(), 1).preferred;
    m_GridLayoutGroup->cellSize = Vector2(m_GridLayoutGroup->cellSize.x, height);
    LayoutElement::MarkDirty();
}

void NBDebugServerMgr::OnSureBtnClick() {
    // While a download is pending or has failed, the field does not hold the chosen file, and
    // storing would put other text under its name.
    if (m_download == DownloadState::Pending) {
        Log::Write(LogLevel::WARN, "The chosen configuration is still on its way; nothing is stored yet");
        return;
    }
    if (m_download == DownloadState::Failed) {
        Log::Write(LogLevel::ERROR, "The chosen configuration could not be downloaded; nothing is stored");
        return;
    }
    const std::string name =
        m_CurChooseAbsolutePath ? PickerTexts::LastSegment(*m_CurChooseAbsolutePath) : DefaultFileName;
    // The name comes from a downloaded list and is appended to `m_ToDir`. A path ending in "/"
    // leaves an empty name and is refused here too.
    if (!PickerTexts::IsPlainFileName(name)) {
        Log::Write(LogLevel::ERROR, "\"{0}\" is no plain file name; nothing is stored", name);
        return;
    }
    const std::string text = m_InputField ? m_InputField->GetText() : GetInitCfgText();
    try {
        // The shown text may carry the mask in place of the secret. The real one is put back
        // before writing, or the mask itself would be stored as the secret.
        CreatFile(m_ToDir + name, PickerTexts::RestoreMaskedSecret(text, PlatformConfig::instance().StsSecret));
    } catch (const std::system_error& error) {
        Log::Write(LogLevel::ERROR, "The chosen configuration was not stored: {0}", error.what());
        // The window stays open and the wait goes on, so the user can confirm again.
        return;
    }
    m_WaitInput = false;
    DestroyObj();
}

void NBDebugServerMgr::CreatFile(const std::string& path, std::string_view bytes) {
    WriteFile(path, bytes);
}

// May be called repeatedly: the window is destroyed only while it exists, and the cleared
// references make `SetCfgText` do nothing afterwards.
void NBDebugServerMgr::DestroyObj() {
    if (m_Obj) {
        m_Obj->Destroy();
    }
    m_Obj = {};
    m_InputField = {};
    m_GridLayoutGroup = {};
}

std::string NBDebugServerMgr::GetInitCfgText() const {
    const NBConfig::Documents shown = PlatformConfig::instance().GetStreamingInis();
    const auto found = shown.find(PlatformConfig::PLATFORM_CONFIG_FILE);
    return found == shown.end() ? std::string() : found->second->Text();
}

void NBDebugServerMgr::ClearPlatformConfig() {
    const std::string stored = m_ToDir + DefaultFileName;
    std::error_code error;
    // Removing a file that does not exist sets no error, so nothing is logged when no
    // configuration was stored. Files stored under other names stay.
    std::filesystem::remove(stored, error);
    if (error) {
        Log::Write(LogLevel::ERROR, "The stored configuration {0} was not deleted: {1}", stored, error.message());
    }
}

} // namespace Nimbus
