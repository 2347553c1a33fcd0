// finvex-client FILE...: every readable property of the control for each file, created by its ProgID and read
// by dispatch identifier, printed as finvex-info prints them on Linux.
#include "check.h"
#include "fileinfo/members.h"
#include "platform/win32/win32automation.h"
#include "variants.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    // Lines end in LF, as on Linux, so that both outputs compare byte for byte.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2) {
        std::fputs("usage: finvex-client FILE...\n", stderr);
        return 2;
    }
    const win32::ComApartment apartment;
    const std::wstring progId(std::begin(finvex::progId), std::end(finvex::progId) - 1);
    HRESULT error = S_OK;
    const std::unique_ptr<win32::DispatchObject> control = win32::DispatchObject::create(progId, &error);
    if (!control) {
        std::fprintf(stderr, "finvex-client: cannot create %s (0x%08lX)\n", finvex::progId, error);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        VARIANT name = textVariant(argv[i]);
        const HRESULT put = control->put(finvex::dispidFilename, name);
        VariantClear(&name);
        VARIANT shortPath;
        control->get(0x68030017, &shortPath);
        const bool found = SUCCEEDED(put) && shortPath.vt == VT_BSTR && SysStringLen(shortPath.bstrVal) > 0;
        VariantClear(&shortPath);
        if (!found) {
            std::fprintf(stderr, "finvex-client: %s: not found\n", utf8(argv[i]).c_str());
            status = 1;
            continue;
        }
        std::string out;
        for (const finvex::Member& member : finvex::members) {
            if (member.kind == finvex::MemberKind::Method)
                continue;
            VARIANT value;
            const HRESULT got = control->get(member.dispatchId, &value);
            out += std::string(member.name) + '=' + (SUCCEEDED(got) ? printedValue(value) : "<error>") + '\n';
            VariantClear(&value);
        }
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return status;
}
