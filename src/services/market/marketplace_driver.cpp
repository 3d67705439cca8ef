/*
 * Runs the trading screen. Init(true) hands each item its amount and rate, refreshes the totals
 * and clears the selection, on which BuySelected and SellSelected then act. Single and sell-all
 * trades alike pass through trade, which changes the item's count by way of _process, measures the
 * difference and moves the currency to match. Amounts are read afresh by getCurrentAmount from the
 * dreams, the score or the inventory, so trade must refresh the labels and buttons afterwards.
 * Init(false) hides the screen and saves.
 */
#include "services/market/marketplace_driver.h"

#include <fmt/format.h>

#include "content/catalogues/item_store.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/data/terms.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "saves/multi_level_state_saver.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_text.h"
#include "services/market/marketplace_object.h"
#include "services/tracker.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {
namespace {

/// The traded wishes are named alike in both lists.
std::optional<WishType> wishFor(MarketplaceID id) {
    // An id without a namesake among the wishes gives no value, which counts as an amount of 0 and
    // cannot be traded.
    return id == MarketplaceID::Null ? std::nullopt : enumFromName<WishType>(enumName(id));
}

void showConfirmation(bool shown) {
    EagleEyes::Instance->DisplayConfirmPanel(MenuButton::Marketplace, shown);
}

}  // namespace

void MarketplaceDriver::Init(bool enable) {
    view->setActive(enable);
    showConfirmation(false);
    if (!enable) return Central::Instance->game_saver->SaveGame(SaveWhen::BetweenLevels);

    for (const Ref<MarketplaceObject>& item : marketplace_objects) {
        // An item without a rate is skipped and does not get its Init call.
        if (const FXRate* rate = Marketplace::getFXRate(item->ID)) item->Init(*this, getCurrentAmount(item->ID), *rate);
    }
    setSellAllButton();
    updateDefaultCurrency();
    // Null matches no item, so this clears whatever was selected before and updates the buttons.
    SelectObject(MarketplaceID::Null);
}

void MarketplaceDriver::closeMarketplace() {
    Noisemaker::clickIfPresent(ClickType::Success);
    Init(false);
}

Ref<MarketplaceObject> MarketplaceDriver::objectFor(MarketplaceID id) const {
    for (const Ref<MarketplaceObject>& item : marketplace_objects) {
        // The Null check keeps an item whose ID was left at Null from being found as a selection.
        if (item->ID == id && id != MarketplaceID::Null) return item;
    }
    return nullptr;
}

void MarketplaceDriver::SelectObject(MarketplaceID id) {
    // With MoreXP selected, choosing MoreXP again gives null, while choosing MoreDamage moves the
    // selection there.
    selected_object = selected_object == objectFor(id) ? nullptr : objectFor(id);
    for (const Ref<MarketplaceObject>& item : marketplace_objects) {
        if (item->selected_mark) item->selected_mark->setActive(item == selected_object);
    }
    selected_name->text = selected_object ? ItemStore::getName(id) : "";
    selected_description->text = selected_object ? ItemStore::getDescription(id) : "";
    if (selection_hint) selection_hint->setActive(!selected_object);
    updateButtons();
}

void MarketplaceDriver::SelectObjectByName(const std::string& name) {
    // An unknown name becomes Null and so clears the selection.
    SelectObject(enumFromName<MarketplaceID>(name).value_or(MarketplaceID::Null));
}

void MarketplaceDriver::updateButtons() {
    const MarketplaceObject* item = selected_object;
    sell_button->interactable = item && item->canSellMe();
    buy_button->interactable = item && item->canBuyMe(static_cast<float>(getCurrentAmount(default_currency)));
    sell_price->setText(item ? item->getSellPrice() : "");
    buy_price->setText(item ? item->getBuyPrice() : "");
    trade_amount_for->text = item ? fmt::format("{} {} {}", item->default_trade_amount,
                                                ItemStore::getName(item->ID, item->default_trade_amount),
                                                Terms::get("(Trade X objects) for (Y points)"))
                                  : "";
}

void MarketplaceDriver::setSellAllButton() {
    int value = 0;
    for (const Ref<MarketplaceObject>& item : marketplace_objects) {
        // Rounded down for each item on its own, as the payments are when each item is sold in
        // turn, so the total agrees with what SellAll pays in points.
        value += floorToInt(item->fxRate.sell_rate * static_cast<float>(getCurrentAmount(item->ID)));
    }
    sell_all_button->interactable = value > 0;
    for (const Ref<MyText>& label : {sell_all_amount_text, confirm_sell_all_amount_text})
        label->setText(value > 0 ? std::to_string(value) : "");
}

void MarketplaceDriver::updateDefaultCurrency() {
    default_currency_amount->text = std::to_string(getCurrentAmount(default_currency));
}

int MarketplaceDriver::getCurrentAmount(MarketplaceID id) {
    if (id == MarketplaceID::Dreams) return floorToInt(Peripheral::Instance->dreams);
    if (id == MarketplaceID::ScorePoint) return ScoreKeeper::Instance->getTotalScore();
    const std::optional<WishType> wish = wishFor(id);
    return wish ? Peripheral::Instance->my_inventory->GetWishCount(*wish) : 0;
}

bool MarketplaceDriver::Buy(MarketplaceID id, int amount) {
    // Points never fall below nothing, whoever asks.
    const Ref<MarketplaceObject> item = objectFor(id);
    // An item that is not listed gets the price 0 and passes the affordability test, but trade
    // then refuses it.
    const float price = item ? item->fxRate.buy_rate * static_cast<float>(amount) : 0;
    const bool affordable = price <= static_cast<float>(getCurrentAmount(default_currency));
    const bool bought = affordable && trade(id, amount);
    Noisemaker::clickIfPresent(bought ? ClickType::Success : ClickType::Error);
    return bought;
}

bool MarketplaceDriver::Sell(MarketplaceID id, int amount, bool all) {
    Noisemaker::clickIfPresent(ClickType::Success);
    const int sold = all ? getCurrentAmount(id) : amount;
    // Having nothing to sell counts as success, and trade is not called. Otherwise the amount is
    // negated, since trade takes a sale as a negative change.
    return sold == 0 || trade(id, -sold);
}

void MarketplaceDriver::BuySelected() {
    if (selected_object) Buy(selected_object->ID, selected_object->default_trade_amount);
}

void MarketplaceDriver::SellSelected() {
    if (selected_object) Sell(selected_object->ID, selected_object->default_trade_amount, false);
}

void MarketplaceDriver::ConfirmSellAll(bool shown) {
    Noisemaker::clickIfPresent(ClickType::Success);
    showConfirmation(shown);
}

void MarketplaceDriver::SellAll() {
    Noisemaker::clickIfPresent(ClickType::Success);
    for (const Ref<MarketplaceObject>& item : marketplace_objects) Sell(item->ID, 0, true);
    showConfirmation(false);
    SelectObject(MarketplaceID::Null);
}

// Buying 2 MoreHealth with room for only 1 gives a traded count of 1 and costs 10 points, not 20.
// Selling 2 gives -2, and the two minus signs add 14 points.
bool MarketplaceDriver::trade(MarketplaceID id, int change) {
    const Ref<MarketplaceObject> item = objectFor(id);
    if (!item) return false;
    // Points move only for what really changed hands.
    const int before = getCurrentAmount(id);
    _process(id, static_cast<float>(change));
    const int traded = getCurrentAmount(id) - before;
    if (traded == 0) return false;
    _process(default_currency,
             -static_cast<float>(traded) * (traded > 0 ? item->fxRate.buy_rate : item->fxRate.sell_rate));

    item->UpdateLabels(getCurrentAmount(id));
    setSellAllButton();
    // The refreshes follow the payment, because the shown points and the buy button depend on the
    // new balance.
    updateDefaultCurrency();
    updateButtons();
    return true;
}

// Applies a signed change to one amount. It logs the requested change before applying it, so a
// completed trade logs two events, one for the item and one for the currency, and a refused one
// may still log the first.
bool MarketplaceDriver::_process(MarketplaceID id, float amount) {
    Tracker::Log(PlayerEvent::MarketPlace, false, {{"attribute_1", enumName(id)}}, {{"metric_1", amount}});
    Inventory& inventory = *Peripheral::Instance->my_inventory;
    if (id == MarketplaceID::Dreams) {
        Peripheral::Instance->addDreams(amount, {}, false);
    } else if (id == MarketplaceID::ScorePoint) {
        // Flooring a signed amount favours the lower balance: a price of 2.5 takes 3 points, and
        // an income of 2.5 adds 2.
        ScoreKeeper::Instance->SetTotalScore(getCurrentAmount(id) + floorToInt(amount));
    } else if (id == MarketplaceID::Sensible) {
        // Must come before the general branch, since wishFor finds Sensible too. Five Sensible are
        // passed as (5, 1), but five MoreXP as (1, 5).
        inventory.AddWish(WishType::Sensible, std::floor(amount), 1);
    } else if (const std::optional<WishType> potion = wishFor(id)) {
        inventory.AddWish(*potion, 1, floorToInt(amount));
    } else {
        return false;
    }
    return true;
}

}  // namespace ombrevale
