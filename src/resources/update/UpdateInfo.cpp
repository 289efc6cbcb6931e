#include "resources/update/UpdateInfo.h"

#include "net/transport/ByteBuffer.h"

namespace Nimbus {

namespace {

/// The buffer reads zeros past its end, which would turn a reply that breaks off into a plausible record.
class StrictReader {
public:
    explicit StrictReader(ByteBuffer& buffer) : m_buffer(buffer) {
        m_buffer.MarkReaderIndex();
        m_left = static_cast<int>(m_buffer.readBytes().size());
        m_buffer.ResetReaderIndex();
    }

    std::string String() {
        Need(sizeof(std::uint16_t));
        m_buffer.MarkReaderIndex();
        const int count = m_buffer.readUShort();
        m_buffer.ResetReaderIndex();
        Need(static_cast<int>(sizeof(std::uint16_t)) + count);
        m_left -= static_cast<int>(sizeof(std::uint16_t)) + count;
        return m_buffer.readString();
    }

    std::int32_t Int() {
        Take(sizeof(std::int32_t));
        return m_buffer.readInt();
    }

    std::uint32_t Uint() {
        Take(sizeof(std::uint32_t));
        return m_buffer.readUint();
    }

    std::uint8_t Byte() {
        Take(1);
        return m_buffer.readByte();
    }

private:
    void Need(int count) const {
        if (m_left < count) {
            throw ProtocolReadError("the version record breaks off");
        }
    }

    void Take(int count) {
        Need(count);
        m_left -= count;
    }

    ByteBuffer& m_buffer;
    int m_left = 0;
};

} // namespace

UpdateInfo::UpdateInfo(ByteBuffer& buffer, std::uint8_t action) {
    StrictReader reader(buffer);
    m_szResAddr = reader.String();
    m_nClienResVer = reader.Int();
    m_ucResForce = reader.Byte();
    m_szTsMsg = reader.String();
    m_ucPatch = reader.Byte();
    for (int i = 0; i < m_ucPatch; ++i) {
        m_szResPatch.push_back(reader.String());
        m_nCrc.push_back(action == ActionWithCrc ? reader.Uint() : 0);
    }
    m_szIP = reader.String();
    m_szPcAddr = reader.String();
    m_size = reader.Int();
}

} // namespace Nimbus
