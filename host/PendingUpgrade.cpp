#include "host/PendingUpgrade.h"
#include "host/HostLog.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "upgrade/core/CheckList.h"

replaceset::PendingOutcome ApplyPendingUpgrade(const std::string& programFile) {
    const std::string install = ToOsPath(PathFolder(programFile.c_str()).GetString());
    return replaceset::ApplyPending(install, [&install](const std::string& release) {
        // An install whose list names no release (an older format) takes any verified set.
        CCheckList installed;
        if (!installed.Load((install + "FileChk.dat").c_str()) || installed.Release().empty())
            return true;
        return CompareReleases(release, installed.Release()) > 0;
    });
}

void ReportPendingUpgrade(const std::string& programFile, const replaceset::PendingOutcome& outcome) {
    if (outcome.why.empty())
        return;
    CHostLog log;
    if (log.Open(programFile))
        log.Format("pending upgrade %s: %s", outcome.result < 0 ? "not applied" : "dropped",
                   outcome.why.c_str());
    if (outcome.result >= 0)
        return;
    const std::string text =
        std::string(
            outcome.kept
                ? "上次升级留下的新版本文件这次仍未能替换，软件仍以已安装的版本运行，下次启动时将再试。"
                : "上次升级留下的新版本文件未被采用，软件仍以已安装的版本运行。") +
        "\r\n\r\n" + outcome.why;
    MessageBox(nullptr, text.c_str(), "完成升级", MB_OK | MB_ICONWARNING);
}
