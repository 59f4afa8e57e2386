#pragma once
// Opening web pages in the player's browser. Only https addresses are ever opened: anything else
// (another scheme, no host, spaces, control or non-ASCII characters) is refused with an error in
// the log, so that no link put together from outside text can start another program or leak
// data over plain http.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands a checked address to the platform; false when it could not.
    virtual bool Open(const std::string& url) = 0;
};

// Asks the desktop to open the address (SDL's URL opener).
class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

// Keeps the addresses it is given and opens nothing; for tests.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

namespace Browser {
// The installed opener (SDL's until another is installed).
UrlOpener& Opener();
// Null brings back SDL's opener.
void Install(std::shared_ptr<UrlOpener> opener);
// True for an https address with a host and only printable ASCII without spaces.
bool IsSafeHttps(const std::string& url);
// Opens a safe https address through the installed opener; refuses anything else.
bool OpenHttps(const std::string& url);
} // namespace Browser

} // namespace Engine
