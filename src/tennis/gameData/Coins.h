#pragma once

namespace tennis {

/// Pays coins into the wallet and counts them as earned. The wallet is saved at once, the count only when asked.
void earnCoins(int coins, bool flushGlobalStats = true);

/// Takes coins from the wallet, counts them as spent and saves both. The caller has made sure that they are there.
void spendCoins(int coins);

} // namespace tennis
