// Placeholder until the recording import is built.
#include "words/RecordingImport.h"

namespace host {

RecordingImport ImportRecording(const uint8_t*, size_t)
{
    return Refusal{"Niedostępne.", "not available"};
}
RecordingImport ImportRecordingFile(const std::string&)
{
    return Refusal{"Niedostępne.", "not available"};
}
RecordingImport RecordingFromSamples(const std::vector<int16_t>&, int)
{
    return Refusal{"Niedostępne.", "not available"};
}

}  // namespace host
