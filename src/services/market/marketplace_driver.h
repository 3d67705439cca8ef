#pragma once

#include <vector>

#include "content/catalogues/marketplace_id.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Button;
class MarketplaceObject;
class MyText;
class Text;

/// The marketplace screen, where wishes and potions are traded for score points.
class MarketplaceDriver final : public Component {
public:
    std::vector<Ref<MarketplaceObject>> marketplace_objects;
    MarketplaceID default_currency = MarketplaceID::ScorePoint;
    Ref<Object> view;
    Ref<Text> default_currency_amount;
    Ref<Button> sell_all_button;
    Ref<Button> sell_button;
    Ref<Button> buy_button;
    Ref<MyText> sell_all_amount_text;
    Ref<MyText> confirm_sell_all_amount_text;
    Ref<MyText> sell_price;
    Ref<MyText> buy_price;
    Ref<Text> selected_description;
    Ref<Text> selected_name;
    Ref<Text> trade_amount_for;
    Ref<Object> selection_hint;  ///< Shown while nothing is selected.

    /// Opens the screen, or closes it and saves the game.
    void Init(bool enable);
    void closeMarketplace();
    /// Selecting the selected item again clears the selection.
    void SelectObject(MarketplaceID id);
    void SelectObjectByName(const std::string& name);

    /// False, with nothing paid, when the inventory has no room for it.
    bool Buy(MarketplaceID id, int amount);
    bool Sell(MarketplaceID id, int amount, bool all);
    void BuySelected();
    void SellSelected();
    void ConfirmSellAll(bool shown);
    void SellAll();

    static int getCurrentAmount(MarketplaceID id);

private:
    Ref<MarketplaceObject> objectFor(MarketplaceID id) const;
    bool trade(MarketplaceID id, int change);
    static bool _process(MarketplaceID id, float amount);
    void updateButtons();
    void setSellAllButton();
    void updateDefaultCurrency();

    Ref<MarketplaceObject> selected_object;

    DESCRIBE_FIELDS(MarketplaceDriver, (), marketplace_objects, default_currency, view, default_currency_amount,
                    sell_all_button, sell_button, buy_button, sell_all_amount_text, confirm_sell_all_amount_text,
                    sell_price, buy_price, selected_description, selected_name, trade_amount_for, selection_hint)
};

}  // namespace ombrevale
