/*
 * Keeps two tables of decoder functions, one by file extension and one by the type named in a data
 * file. Both are instances of one locked registry, so they can be filled and asked from different
 * threads.
 */
#include "platform/assets/AssetKinds.h"

#include <map>
#include <mutex>

namespace Nimbus::AssetKinds {

namespace {

template <class Decoder>
class Registry {
public:
    void Add(std::string name, Decoder decoder) {
        const std::lock_guard lock(m_mutex);
        // Assigning replaces an earlier decoder of that name, so registering twice leaves one
        // entry.
        m_decoders[std::move(name)] = decoder;
    }

    Decoder Find(std::string_view name) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_decoders.find(name);
        // The pointer is copied out under the lock, so the decoder itself runs without it.
        return found == m_decoders.end() ? nullptr : found->second;
    }

private:
    std::mutex m_mutex;
    // std::less<> lets Find look up a string_view without building a string.
    std::map<std::string, Decoder, std::less<>> m_decoders;
};

Registry<FileDecoder> g_files;
Registry<DataDecoder> g_data;

} // namespace

void RegisterFile(std::string extension, FileDecoder decoder) {
    g_files.Add(std::move(extension), decoder);
}

void RegisterData(std::string type, DataDecoder decoder) {
    g_data.Add(std::move(type), decoder);
}

FileDecoder FindFile(std::string_view extension) {
    return g_files.Find(extension);
}

DataDecoder FindData(std::string_view type) {
    return g_data.Find(type);
}

} // namespace Nimbus::AssetKinds
