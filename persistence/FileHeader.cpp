// The save files' header record.
#include "persistence/FileHeader.h"

#include "engine/Clock.h"
#include "engine/Platform.h"
#include "persistence/Serializer.h"

using Corvex::Serialization::Serializer;

// LastModified takes local time, unlike the session record's date-times, which are UTC.
FileHeader::FileHeader(std::string fileName)
    : FileName(std::move(fileName)), LastModified(engine::Clock::LocalNow()), AppName(engine::Platform::ProductName()),
      Version(engine::Platform::Version()), EngineVersion(engine::Platform::EngineVersion()) {}

// The fields carry no tags, so their order is the format: a change here needs the same change in
// Load. The lock is held until the last field is written.
void FileHeader::Save(std::ostream& stream, const FileHeader& header) {
    auto lock = Serializer::Lock();
    Serializer::Serialize(stream, header.FileName);
    Serializer::Serialize(stream, header.LastModified);
    Serializer::Serialize(stream, header.AppName);
    Serializer::Serialize(stream, header.Version);
    Serializer::Serialize(stream, header.EngineVersion);
}

FileHeader FileHeader::Load(std::istream& stream) {
    auto lock = Serializer::Lock();
    FileHeader header;
    // Reads in the order Save writes. The three strings after the date matter to the loaders:
    // AppName decides whether a file is accepted, and Version how strictly it is read.
    header.FileName = Serializer::DeserializeToString(stream).value_or("");
    header.LastModified = Serializer::DeserializeToDateTime(stream);
    header.AppName = Serializer::DeserializeToString(stream).value_or("");
    header.Version = Serializer::DeserializeToString(stream).value_or("");
    header.EngineVersion = Serializer::DeserializeToString(stream).value_or("");
    return header;
}
