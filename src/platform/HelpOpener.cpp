/*
 * Builds the notice that names a help page no program can open, using native separators.
 */
#include "platform/HelpOpener.h"

#include <QDir>

namespace zelq {

QString NoViewerText(const QString& path) {
  return QStringLiteral(
             "ヘルプを表示できません。HTML ファイルを開くプログラムが見つかりません。\r\n"
             "ブラウザーで次のファイルを開いてください。\r\n") +
         QDir::toNativeSeparators(path);
}

}  // namespace zelq
