// ShopItem: one entry of the shop menu. Its alert count adds to the shop tab's badge; the shop tells every
// entry when it opens.
#pragma once

class ShopItem {
public:
    virtual ~ShopItem() = default;
    virtual int GetAlertCount() const { return 0; }
    virtual void OnShopOpen() {}
};
