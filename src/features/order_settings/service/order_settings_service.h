#pragma once
#include "core/models/customer/aade_info_model.h"
#include "core/models/customer/customer_model.h"
#include "core/models/discount/discount_model.h"
#include "core/models/order/order_model.h"
#include "core/models/order_settings/cancel_order_model.h"
#include "core/models/order_settings/number_of_persons_model.h"
#include "core/models/order_settings/order_comments_model.h"
#include "core/models/order_settings/receipt_language_model.h"
#include "core/models/order_settings/table_name_model.h"
#include "core/network/client_response_model.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>
#include <vector>

// The back-end calls of the actions on an open dine-in order and of its customers. Stateless: the
// order-settings store makes its own. Bodies it builds itself carry the dine-in origin 2.
class OrderSettingsService {
public:
    // POST "DineIn/CreateTableParametersForEmptyTable": opens an order on an empty table with
    // its guests (0 when not given) or its temporary name ("" when not given).
    QCoro::Task<std::optional<OrderModel>> addTableParameters(QString tableId, std::optional<int> numberOfPersons = std::nullopt,
                                                              std::optional<QString> tableTempText = std::nullopt) const;
    // POST "Discount/SetDiscount"; the result is handed back whole. For the whole order: the
    // total flag true, the lines flag false and no line ids (sent as null); for chosen lines the
    // reverse flags and their ids. Mind the order of the two amounts: the sum, then the percentage.
    QCoro::Task<ClientResponseModel> setOrderDiscount(bool discountOnOrderProducts, bool discountOnTotalOrder,
                                                      std::optional<QString> orderId,
                                                      std::optional<QStringList> orderProductIds,
                                                      std::optional<QString> tableId, double discountAmount,
                                                      double discountPercentage) const;
    // POST "DineIn/UpdateNumberOfCustomersInTable": gives the order as now held.
    QCoro::Task<std::optional<OrderModel>> updateNumberOfPersons(NumberOfPersonsModel persons) const;
    // PUT "Table/SetTempTextOfTable".
    QCoro::Task<bool> updateTableName(TableNameModel name) const;
    // POST "DineIn/MergeTable": the status code (200 on success), 0 when the result has none.
    QCoro::Task<int> mergeTable(QString tableAId, QString tableBId) const;
    // POST "DineIn/SplitTable": moves the lines to table B; the status code as mergeTable.
    QCoro::Task<int> splitTable(QStringList orderProductIds, QString tableAId, QString tableBId) const;
    // POST "DineIn/MoveTable".
    QCoro::Task<bool> moveTable(bool setTableAAsAvailable, QString tableAId, QString tableBId) const;
    // POST "DineIn/UpdateLanguageAtDineInOrder".
    QCoro::Task<bool> updateReceiptLanguage(ReceiptLanguageModel language) const;
    // DELETE "DineIn/CancelDineInOrder", the record as the body of the DELETE.
    QCoro::Task<bool> cancelOrder(CancelOrderModel order) const;
    // POST "DineIn/UpdateCommentsInOrder".
    QCoro::Task<bool> updateOrderComments(OrderCommentsModel comments) const;
    // POST "DineIn/OrderAnalysis".
    QCoro::Task<bool> getOrderAnalysis(std::optional<QString> orderId) const;
    // GET "Discount/AskDiscountList": what the current user may give.
    QCoro::Task<std::optional<DiscountModel>> getDiscounts() const;

    // GET "Customer/GetByText/<text>", the typed text as one path segment.
    QCoro::Task<std::optional<std::vector<CustomerModel>>> getCustomer(QString text) const;
    // POST "Customer/Save"; the result is handed back whole, its body holding the saved "Id".
    QCoro::Task<ClientResponseModel> saveCustomer(CustomerModel customer) const;
    // POST "Customer/AssignCustomerToOrder".
    QCoro::Task<bool> assignCustomer(std::optional<QString> orderId, std::optional<QString> tableId,
                                     QString customerId) const;
    // The same endpoint with "CustomerId": null.
    QCoro::Task<bool> unlinkCustomer(std::optional<QString> orderId, std::optional<QString> tableId) const;
    // GET "Aade/GetAadeInfo/<vatNumber>": the tax registry's entry.
    QCoro::Task<std::optional<AadeInfoModel>> getAadeInfo(QString vatNumber) const;
};
