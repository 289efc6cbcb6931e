/*
 * Finds the resource of an audio id, loads its clip and hands the result to one of two callbacks.
 * RefreshDynObject numbers each load, and the answers check that number, so replies to a
 * superseded or destroyed request are dropped. NBAudio just describes its fields and is registered
 * as a component.
 */
#include "engine/audio/NBU3dAudio.h"

#include "engine/objects/NBEngine.h"
#include "framework/log/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Fields.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

std::shared_ptr<NBU3dAudio> NBU3dAudio::Create(std::uint32_t id, Callback loadDone, bool language, std::uint32_t key,
                                               Callback failed) {
    const std::shared_ptr<NBU3dAudio> audio(new NBU3dAudio());
    // Set before RefreshDynObject, which may report within the call.
    audio->m_loadDoneCallBack = std::move(loadDone);
    audio->m_loadFailCallBack = std::move(failed);
    audio->m_isLan = language;
    audio->m_key = key;
    audio->RefreshDynObject(id);
    return audio;
}

void NBU3dAudio::RefreshDynObject(std::uint32_t id) {
    // A new object holds id 0, so asking for 0 loads nothing and calls nobody.
    if (std::exchange(m_nId, id) == id) {
        return;
    }
    // If id 7 is asked for while id 5 loads, m_request goes from 1 to 2 and the answer for 5,
    // holding 1, is ignored.
    const unsigned request = ++m_request;
    const ResourceManagerPtr& manager = m_isLan ? NBEngine::lanResMgr() : NBEngine::audioResMgr();
    m_dynObject = manager ? manager->GetResourceById(id) : nullptr;
    const auto loaded = [this, request](const AssetPtr& item) {
        if (request == m_request) {
            LoadCompleted(item);
        }
    };
    const auto failed = [this, request](EDownLoadError, const std::string&) {
        if (request == m_request) {
            ReportMissing();
            m_loadFailCallBack(SharedFrom(this));
        }
    };
    NBResourceManager::Load(ResourcePtr(m_dynObject), true, {this, loaded}, {this, failed});
}

void NBU3dAudio::Destroy() {
    ++m_request;
    m_dynObject = nullptr;
    m_audioClip = nullptr;
    m_loadFailCallBack = {};
    m_loadDoneCallBack = {};
}

void NBU3dAudio::LoadCompleted(const AssetPtr& item) {
    const auto clip = std::dynamic_pointer_cast<Nimbus::AudioClip>(item);
    m_isResLoadFail = !clip;
    if (!clip) {
        ReportMissing();
        return;
    }
    // Stored before the callback, whose receiver reads it through AudioClip().
    m_audioClip = clip->Copy();
    m_loadDoneCallBack(SharedFrom(this));
}

void NBU3dAudio::ReportMissing() const {
    Log::Write(LogLevel::ERROR, "找不到音效资源,ID: {0}", m_nId);
}

void NBAudio::Describe(Fields& fields) {
    fields.Add("m_iAudioID", &NBAudio::m_iAudioID);
    fields.Add("m_bLoop", &NBAudio::m_bLoop);
    fields.Add("m_eAudioType", &NBAudio::m_eAudioType);
    fields.Add("m_eAudioPlayType", &NBAudio::m_eAudioPlayType);
}

void RegisterSoundComponents() {
    ComponentType::Register<NBAudio>();
}

} // namespace Nimbus
