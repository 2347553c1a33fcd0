#pragma once

#include <QString>
#include <QUrl>

#include <functional>

/// A fetch of a web address behind a plain interface: it lives in the network module, which the program loads on
/// the first fetch, so that the program itself links no network library.
class FetchBackend
{
public:
    virtual ~FetchBackend() = default;

    /// Starts a fetch; exactly one of the replies follows, on the UI thread.
    virtual void fetch(const QUrl& address) = 0;
    /// Ends the fetch under way, if any; no reply follows.
    virtual void cancel() = 0;
};

struct FetchReplies
{
    std::function<void(const QString& text)> finished;
    std::function<void(const QString& error)> failed;
};

/// The network module's entry point, which makes a backend the caller owns.
using MakeFetchBackendEntry = FetchBackend* (*)(const FetchReplies& replies);
inline constexpr char NetworkModuleEntry[] = "corvala_make_fetch_backend";
