#include "content/manifests/manifest_text.hpp"
#include "fuzz/fuzz_input.hpp"

using namespace game::manifest;

/// A manifest that parses must also survive being written out and read back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    std::vector<std::string> refused;
    ParseIndex(Format(ParseIndex(text, refused)), refused);
    for (const Form form : {Form::Published, Form::Stored}) {
        if (const auto list = ParseFileList(text, form, refused)) ParseFileList(Format(*list, form), form, refused);
    }
    for (const auto& line : refused) ServerPath(line);
    return 0;
}
